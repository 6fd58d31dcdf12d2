/*
 * Eases the height toward one end and swaps the ends when close, since easing alone may never
 * arrive.
 */
#include "shell/widgets/hand.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"

namespace vx {
namespace {

constexpr float kRise = 0.2f * kWorldUnit;
constexpr float kCloseEnough = 0.04f * kWorldUnit;
constexpr float kSharePerSecond = 3;

}  // namespace

void hand::OnStarted() {
  from_ = object().position.y;
  to_ = from_ + kRise;
}

void hand::OnFrame(float dt) {
  float& y = object().position.y;
  // A frame of 0.5 seconds would give a share of 1.5; the cap stops it at the target.
  y = Lerp(y, to_, std::min(1.0f, kSharePerSecond * dt));
  if (std::abs(to_ - y) < kCloseEnough) std::swap(from_, to_);
}

}  // namespace vx
