/*
 * Shows the remaining seconds, and pulses in red once few are left. CountDown drives SetClock once
 * for each second that counts.
 */
#include "modes/common/Clock.h"

#include "core/device/AudioManager.h"
#include "engine/scene/Stage.h"

namespace vx {
namespace {

constexpr int kAlarmSeconds = 5;
constexpr Color kNormal{1, 0.9f, 0.8f, 1};
constexpr Color kAlarm{1, 0, 0, 1};
constexpr float kPulseScale = 1.5f;
constexpr float kPulseTime = 0.15f;
constexpr float kSecond = 1;

}  // namespace

void Clock::SetClock(int t) {
  const bool isAlarm = t <= kAlarmSeconds;
  text->text = std::to_string(t);
  text->color = isAlarm ? kAlarm : kNormal;
  alarmFace->SetActive(isAlarm);
  if (!isAlarm) return;
  ScaleTo(text, kPulseScale, kPulseTime).OnComplete([this, t] {
    // Sounds at the peak of the pulse, but not at 0.
    if (t != 0) AudioManager::PlaySound(AudioManager::clarm);
    ScaleTo(text, 1, kPulseTime);
  });
}

Routine Clock::CountDown(int from, std::function<bool()> counts) {
  SetClock(from);
  for (int left = from; left > 0;) {
    co_await Seconds(kSecond);
    // A second that doesn't count leaves `left` as it was, so the loop waits another. Starting
    // from 0 ends at once.
    if (Stage::Get().IsFocused() && counts()) SetClock(--left);
  }
}

}  // namespace vx
