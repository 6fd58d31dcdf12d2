// The home scene's settings: the audio switches, the language, the theme, the privacy policy and a way to write to us.
#pragma once

#include <string>

#include "shell/popups/Popup.h"

namespace vx {

class SettingPanel : public Popup<SettingPanel, PopupId::Setting> {
 public:
  Ref<Object> hotpoint;  ///< the red dot on the theme button
  Ref<Object> cntcbtn;   ///< the contact button; absent without an address
  Ref<Object> langbtn;
  Ref<Object> soundbtn;
  Ref<Object> musicbtn;
  Template languagePanel;

  // From the settings; either may be empty.
  static std::string privacy();
  static std::string feedbackAddress();

  void Close();
  void RemoveAds();
  void ShowPrivacyPolicy();
  void OpenLanguage();
  void OpenThemePanel();
  void Contact();

 private:
  void OnShown() override;
};

}  // namespace vx
