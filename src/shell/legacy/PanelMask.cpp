/*
 * Fades a dimming image in when shown, then on a click shrinks the target popup while the image
 * fades out, and hides both. ClosePanel does nothing until UIAnim has set interact and cleared
 * isopening.
 */
#include "shell/legacy/PanelMask.h"

#include "shell/LiveMode.h"

namespace vx {
namespace {

constexpr float kOpacity = 0.8f;
constexpr float kFadeInTime = 0.2f;
constexpr float kCloseTime = 0.25f;

}  // namespace

void PanelMask::OnCreated() {
  if (!_instance) _instance = this;
  image_ = object().Get<Image>();
}

void PanelMask::OnShown() {
  interact = false;
  image_->color = kClearBlack;
  ColorTo(image_, kWhite.WithAlpha(kOpacity), kFadeInTime);
}

void PanelMask::SetTarget(Ref<Object> popup) {
  targetPanel = popup;
  if (popup) popup->BringToFront();
}

void PanelMask::ClosePanel(bool destroy) {
  if (!interact || !targetPanel || isopening || isDailyPanel(*targetPanel) || shrink_.IsRunning()) return;
  FadeTo(image_, 0, kCloseTime);
  // The popup is captured by value, so the callback finishes the one that began to shrink.
  shrink_ = ScaleTo(targetPanel, 0, kCloseTime).OnComplete([=, this, popup = targetPanel] {
    FinishClosing(*popup, destroy);
  });
}

void PanelMask::FinishClosing(Object& popup, bool destroy) {
  if (LiveMode::current) LiveMode::current->SetCovered(false);
  if (destroy) popup.Destroy();
  popup.SetActive(false);
  targetPanel = nullptr;
  object().SetActive(false);
}

}  // namespace vx
