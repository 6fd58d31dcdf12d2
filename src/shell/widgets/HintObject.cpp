/*
 * Shows a notice at full opacity, waits, then fades it and hides its object.
 */
#include "shell/widgets/HintObject.h"

namespace vx {
namespace {

constexpr float kFadeTime = 0.5f;

}  // namespace

void HintObject::Show(float dt) {
  delay_ = dt;
  object().SetActive(true);
  ShowAgain();
}

void HintObject::ShowAgain() {
  // Otherwise the earlier fade could hide the notice that has just started over.
  tween.Kill();
  object().opacity = 1;
  tween = FadeGroupTo(object(), 0, kFadeTime).Delay(delay_).OnComplete([this] { object().SetActive(false); });
}

}  // namespace vx
