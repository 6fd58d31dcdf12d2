/*
 * Scales the target to a share of its rest scale: from 0.8, a press leads to 0.76.
 */
#include "shell/widgets/ButtonAnim.h"

namespace vx {
namespace {

constexpr float kPressTime = 0.1f;

}  // namespace

void ButtonAnim::OnCreated() {
  if (!target) target = object();
  s0 = target->scale.x;
}

void ButtonAnim::ScaleToShare(float share) {
  // A target created at scale 0 has no usable rest scale yet, so it is read again here.
  if (s0 <= 0) s0 = target->scale.x;
  ScaleTo(target, share * s0, kPressTime);
}

}  // namespace vx
