/*
 * Plays the fail banner as two parallel tweens, one for movement or size and one for opacity.
 */
#include "modes/common/FailTextAnim.h"

namespace vx {
namespace {

constexpr Vec2 kRest{0, 325};
constexpr Vec2 kLanding{0, -180};
constexpr float kDropTime = 0.4f;
constexpr float kHoldTime = 0.5f;
constexpr float kFadeTime = 0.3f;
constexpr float kSwell = 1.5f;

}  // namespace

void FailTextAnim::Reset() {
  // Tweens still running would overwrite the rest pose set below.
  move_.Kill();
  fade_.Kill();
  Object& banner = textImg->object();
  banner.position = kRest;
  banner.SetScale(1);
  banner.opacity = 0;
}

void FailTextAnim::Wear(const Face& face) {
  textImg->sprite = face.picture;
  textImg->SetNativeSize();
  caption->text = face.caption;
}

void FailTextAnim::PlayAnim() {
  Reset();
  fade_ = FadeGroupTo(textImg, 1, kFadeTime);
  // The fade-in of 0.3 seconds ends before the drop of 0.4, so Leave can reuse both tweens. With
  // the hold and the fade-out the banner takes 1.2 seconds.
  move_ = MoveTo(textImg, kLanding, kDropTime).Ease(Ease::OutBounce).OnComplete([this] { Leave(); });
}

void FailTextAnim::Leave() {
  move_ = ScaleTo(textImg, kSwell, kFadeTime).Delay(kHoldTime);
  fade_ = FadeGroupTo(textImg, 0, kFadeTime).Delay(kHoldTime);
}

}  // namespace vx
