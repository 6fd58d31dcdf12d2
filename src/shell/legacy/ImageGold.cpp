/*
 * Moves the coin along a quadratic Bézier curve. Its corner is level with the start and in line
 * with the target, so the coin sets off sideways and arrives vertically.
 */
#include "shell/legacy/ImageGold.h"

#include <cmath>

#include "engine/scene/Object.h"

namespace vx {
namespace {

constexpr float kSecondsPerUnit = 0.5f / 890;

}  // namespace

Tween ImageGold::FlyTo(Vec2 target) {
  const Vec2 start = object().position;
  const Vec2 corner{target.x, start.y};
  const Tween::Apply place = [=, this](float t) {
    object().position = Lerp(Lerp(start, corner, t), Lerp(corner, target, t), t);
  };
  // A height of 890 takes half a second; sideways distance adds no time.
  const float seconds = std::abs(start.y - target.y) * kSecondsPerUnit;
  return Tween(*this, object(), seconds, [place] { return place; }).Ease(Ease::Linear);
}

}  // namespace vx
