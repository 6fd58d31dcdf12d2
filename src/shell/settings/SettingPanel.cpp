/*
 * Runs the settings popup: it animates the buttons when shown, and each handler plays a click and
 * then closes the panel, opens another popup or hands a link to the platform. The language and
 * theme popups open through PanelManager, over this one while it is the active panel.
 */
#include "shell/settings/SettingPanel.h"

#include "core/device/AudioManager.h"
#include "core/state/GameData.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "shell/popups/PanelManager.h"
#include "shell/settings/FeedbackMail.h"
#include "shell/settings/ThemeChange.h"

namespace vx {
namespace {

constexpr Vec2 kLanguagePanelPlace{0, 60};

// The buttons quiver as the panel lands.
constexpr float kPunch = 0.02f;
constexpr float kPunchTime = 0.15f;
constexpr float kPunchElasticity = 0.7f;
// The language button starts at 0.16 s, sound and music at 0.17 s and contact at 0.19 s, all
// before the usual 0.3 s opening has ended.
constexpr float kContactDelay = 0.19f;
constexpr float kLanguageDelay = 0.16f;
constexpr float kShakeDegrees = 5;
constexpr float kShakeTime = 0.2f;
constexpr float kShakeRandomness = 45;
constexpr float kShakeDelay = 0.17f;

}  // namespace

std::string SettingPanel::privacy() { return Platform::Get().settings().GetString("privacy_url"); }

std::string SettingPanel::feedbackAddress() { return Platform::Get().settings().GetString("feedback_address"); }

void SettingPanel::OnShown() {
  // The contact button is optional.
  if (cntcbtn) PunchScale(cntcbtn, kPunch, kPunchTime, 1, kPunchElasticity).Delay(kContactDelay);
  PunchScale(langbtn, kPunch, kPunchTime, 1, kPunchElasticity).Delay(kLanguageDelay);
  for (const Ref<Object>& button : {soundbtn, musicbtn}) {
    ShakeRotation(button, kShakeDegrees, kShakeTime, 1, kShakeRandomness).Delay(kShakeDelay);
  }
  hotpoint->SetActive(!ThemeChange::HasShown());
}

void SettingPanel::Close() {
  AudioManager::PlayClick();
  PanelManager::single->CloseSettingPanel();
}

void SettingPanel::RemoveAds() {
  AudioManager::PlayClick();
  Log::Info("remove ads");
}

void SettingPanel::ShowPrivacyPolicy() {
  AudioManager::PlayClick();
  Platform::Get().openUrl(privacy());
  Log::Info("Show Privacy Policy");
}

void SettingPanel::OpenLanguage() {
  // Must come before OpenLanguagePanel, which looks the popup up by id and does nothing when none
  // is registered.
  Object& copy = PanelManager::single->object().Spawn(languagePanel);
  copy.SetScale(0);
  copy.position = kLanguagePanelPlace;
  // Played here because the manager's own click is skipped for a popup that opens over another.
  AudioManager::PlayClick();
  PanelManager::single->OpenLanguagePanel();
}

void SettingPanel::OpenThemePanel() {
  ThemeChange::MarkShown();
  AudioManager::PlayClick();
  PanelManager::single->OpenThemePanel();
  // OnShown set the dot before the themes were marked as shown, so it is cleared by hand.
  hotpoint->SetActive(false);
}

void SettingPanel::Contact() {
  AudioManager::PlayClick();
  Platform& platform = Platform::Get();
  const FeedbackMail mail{feedbackAddress(), platform.device, GameData::lang(), GameData::playingLevel(),
                          GameData::level()};
  Log::Info("contact us");
  // In the editor the link is neither built nor opened.
  if (!platform.device.isEditor) platform.openUrl(mail.Link());
}

}  // namespace vx
