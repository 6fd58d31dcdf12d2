/*
 * Asks the mission popup on every frame whether a reward waits, so the dot and the shaking follow
 * a claim without being told. DailyMission::single must therefore exist before the first frame.
 */
#include "modes/daily/missions/DailyMissionEnter.h"

#include "analytics/experiments/Experiments.h"
#include "core/device/AudioManager.h"
#include "modes/daily/missions/DailyMission.h"
#include "shell/popups/PanelManager.h"

namespace vx {

void DailyMissionEnter::OnStarted() { object().SetActive(DailyQuizTest.Is(DailyQuizTest.DailyQuiz)); }

void DailyMissionEnter::OnFrame(float /*dt*/) {
  const bool rewardWaits = DailyMission::single->CheckComplete();
  hotPoint->SetActive(rewardWaits);
  if (rewardWaits) {
    shake->Play();
  } else {
    StopShake();
  }
}

void DailyMissionEnter::StopShake() {
  shake->Stop();
  // Stopping can leave the button in mid-swing; sampling time 0 puts it back in the animation's
  // first pose.
  shake->Sample(0);
}

void DailyMissionEnter::OnClick() {
  StopShake();
  AudioManager::PlaySound(AudioManager::playbtnclick);
  PanelManager::single->OpenDailyMissionPanel();
}

}  // namespace vx
