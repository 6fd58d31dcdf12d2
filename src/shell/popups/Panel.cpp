/*
 * Scales an object between 0 and 1 with two tweens, each killed when the other is asked for, so
 * that one at a time drives the scale.
 */
#include "shell/popups/Panel.h"

namespace vx {

void Panel::Open(float dt, Callback callback, float delay) {
  minifyTween.Kill();
  if (largenTween.IsRunning()) return;
  onOpened_ = std::move(callback);
  object().SetActive(true);
  object().SetScale(0);
  largenTween = ScaleTo(*this, 1, dt).Ease(Ease::OutBack).Delay(delay).OnComplete([this] { Opened(); });
}

void Panel::Close(float dt, Callback callback) {
  largenTween.Kill();
  if (minifyTween.IsRunning()) return;
  minifyTween = ScaleTo(*this, 0, dt).Ease(Ease::InBack).OnComplete([this, callback = std::move(callback)] {
    object().SetActive(false);
    if (destroyAfterClose) object().Destroy();
    callback();
  });
}

void Panel::StepAside() {
  object().SetScale(0);
  if (!largenTween.IsRunning()) return;
  largenTween.Kill();
  // Called by hand, because the killed tween no longer reports its completion.
  Opened();
}

// Empties onOpened_ before the call, so the callback runs once.
void Panel::Opened() { std::exchange(onOpened_, {})(); }

}  // namespace vx
