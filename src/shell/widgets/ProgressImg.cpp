/*
 * Turns 45 degrees about every 0.15 s, so a full turn takes eight steps or 1.2 s.
 */
#include "shell/widgets/ProgressImg.h"

#include <cmath>

#include "engine/scene/Object.h"

namespace vx {
namespace {

constexpr float kStepTime = 0.15f;
constexpr float kStepDegrees = 45;

}  // namespace

void ProgressImg::OnFrame(float frameTime) {
  dt += frameTime;
  if (dt <= kStepTime) return;
  // Keeps the surplus time, so that the steps do not drift later.
  dt -= kStepTime;
  rz = std::fmod(rz + kStepDegrees, 360.0f);
  object().rotation = rz;
}

}  // namespace vx
