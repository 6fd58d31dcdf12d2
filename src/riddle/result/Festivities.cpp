/*
 * Runs two endless routines side by side from the moment the component is shown: one turns the
 * light by frame time, the other squashes both figures in step from a single phase.
 */
#include "riddle/result/Festivities.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Stage.h"

namespace vx {
namespace {

constexpr float kLightDegreesPerSecond = -90;
constexpr float kFirstBounceAfter = 0.3f;
constexpr float kBouncePause = 0.2f;
// The figures stretch slowly and drop back fast.
constexpr float kStretchSpeed = 0.8f;
constexpr float kDropSpeed = 1.6f;

}  // namespace

void Festivities::PanelAnim() {
  StartRoutine(&Festivities::LamaAnim);
  StartRoutine(&Festivities::LightAnim);
}

Routine Festivities::LightAnim() {
  for (;;) {
    lighting->rotation += kLightDegreesPerSecond * Stage::Get().frameTime();
    co_await NextFrame();
  }
}

Routine Festivities::LamaAnim() {
  co_await Seconds(kFirstBounceAfter);
  for (;;) {
    // At t = 0 the scale is 1 by 1, at t = 0.5 it is 0.6 by 1.4, and it returns to 1 by 1 as t
    // nears 1.
    const float x = 0.8f + 0.2f * std::cos(2 * std::numbers::pi_v<float> * t);
    lama1->scale = lama2->scale = {x, 2 - x};
    t += Stage::Get().frameTime() * (t < 0.5f ? kStretchSpeed : kDropSpeed);
    const bool hasLanded = t >= 1;
    if (hasLanded) t = 0;
    co_await Seconds(hasLanded ? kBouncePause : 0);
  }
}

}  // namespace vx
