/*
 * Adds up frame time and raises `hasInterAd` once it exceeds `dt`; the flag stays up until
 * `ResetTimer`.
 */
#include "services/ads/TimerScript.h"

#include "core/state/GameData.h"
#include "platform/Platform.h"

namespace vx {

void TimerScript::ResetTimer() {
  timer = 0;
  hasInterAd = false;
}

void TimerScript::OnFrame(float seconds) {
  timer += seconds;
  if (timer > dt && (!Platform::Get().device.isEditor || GameData::TestMode)) hasInterAd = true;
}

}  // namespace vx
