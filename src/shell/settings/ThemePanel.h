// The theme picker of the settings.
#pragma once

#include <vector>

#include "shell/popups/Popup.h"

namespace vx {

class ThemeChoseBtn;

class ThemePanel : public Popup<ThemePanel, PopupId::ThemePanel> {
 public:
  std::vector<Ref<ThemeChoseBtn>> themeChoseBtns;

  /// Marks a theme, without changing to it yet.
  void SetChoseID(int id);
  void OnClickOk();
  /// Changes to a theme without reporting it.
  void SetTheme(int id);
  void ReloadStartScene();
  void ClosePanel();

 private:
  void OnShown() override;

  int chosethemeID = 0;
};

}  // namespace vx
