/*
 * Makes both buttons quiver as the panel opens and carries out the answer. Close goes through
 * PanelManager, which keeps its stack and mask in step.
 */
#include "shell/settings/QuitPanel.h"

#include "core/device/AudioManager.h"
#include "engine/scene/Stage.h"
#include "shell/popups/PanelManager.h"

namespace vx {
namespace {

constexpr float kPunch = 0.02f;
constexpr float kPunchTime = 0.2f;
constexpr float kPunchElasticity = 0.3f;
// Both delays end within the usual 0.3 s opening, and the no button starts 0.06 s earlier.
constexpr float kYesDelay = 0.22f;
constexpr float kNoDelay = 0.16f;

}  // namespace

void QuitPanel::OnShown() {
  PunchScale(yesbtn, kPunch, kPunchTime, 1, kPunchElasticity).Delay(kYesDelay);
  PunchScale(nobtn, kPunch, kPunchTime, 1, kPunchElasticity).Delay(kNoDelay);
}

void QuitPanel::QuitGame() {
  AudioManager::StopMusic();
  Stage::Get().Quit();
}

void QuitPanel::Close() {
  AudioManager::PlayClick();
  PanelManager::single->CloseQuitPanel();
}

}  // namespace vx
