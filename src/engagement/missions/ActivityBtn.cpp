/*
 * Grows the mission button in and keeps its dot and wobble in step with what missionPanel has to
 * collect. OnFrame polls the panel through UpdateState, and a lit dot starts the Wobble routine,
 * which ends by itself once the dot is off. A click reports the scene and opens the panel.
 */
#include "engagement/missions/ActivityBtn.h"

#include "analytics/reporters/FlurryMsg.h"
#include "core/device/AudioManager.h"
#include "engagement/missions/MissionControl.h"
#include "engagement/missions/MissionPanel.h"
#include "engine/scene/Stage.h"
#include "shell/LiveMode.h"
#include "shell/popups/PanelManager.h"
#include "shell/transition/SceneNames.h"

namespace vx {
namespace {

constexpr float kShowAfter = 2;
constexpr float kGrowTime = 0.2f;
constexpr float kWobbleDegrees = 7.5f;
constexpr float kWobbleTime = 2;

}  // namespace

void ActivityBtn::OnStarted() {
  object().SetScale(0);
  if (single.Get() == this) Show();
}

void ActivityBtn::Show() {
  object().SetActive(!MissionControl::mission_list->empty());
  if (!object().IsActive()) return;
  object().SetScale(0);
  ScaleTo(*this, 1, kGrowTime).Ease(Ease::OutBack).Delay(kShowAfter);
}

void ActivityBtn::OnShown() {
  missionPanel->UpdatePanel();
  if (missionPanel->HasReward()) bubble->SetActive(true);
}

void ActivityBtn::OnFrame(float /*dt*/) {
  // The clock is cut to whole seconds, so UpdateState runs on every frame of an even second and
  // rests during the odd ones.
  if (static_cast<long>(Stage::Get().gameTime()) % 2 == 0) UpdateState();
}

void ActivityBtn::UpdateState() {
  bubble->SetActive(missionPanel->HasReward());
  if (bubble->IsActive() && !isAnim) Anim();
}

void ActivityBtn::Anim() {
  // Set before the routine starts, as UpdateState comes by many times while the dot is lit and
  // would start another.
  isAnim = true;
  StartRoutine(&ActivityBtn::Wobble);
}

Routine ActivityBtn::Wobble() {
  while (bubble->IsActive()) {
    if (!tween.IsRunning()) tween = RotateTo(*this, kWobbleDegrees, kWobbleTime).Ease(ease).Loops(Tween::kForever);
    // The dot is looked at once per wait, so the wobble may outlast it by up to 2 seconds.
    co_await Seconds(kWobbleTime);
  }
  tween.Kill();
  isAnim = false;
}

void ActivityBtn::OnClick() {
  if (LiveMode::current && LiveMode::current->IsDecided()) return;
  if (IsInScene(kHomeScene)) FlurryMsg::Report_OnClickActivityBtn(0);
  if (IsInScene(kRiddleScene)) FlurryMsg::Report_OnClickActivityBtn(1);
  PanelManager::single->OpenMissionPanel();
  AudioManager::PlaySound(AudioManager::playbtnclick);
}

}  // namespace vx
