/*
 * Sets alpha 0.8 and scale 1 before starting both tweens, since an earlier showing has left the
 * image swollen and transparent.
 */
#include "shell/coins/coinefect.h"

#include "engine/ui/Image.h"

namespace vx {
namespace {

constexpr float kFlashTime = 0.35f;
constexpr float kFirstAlpha = 0.8f;

}  // namespace

void coinefect::OnShown() {
  const Ref<Image> image = object().Get<Image>();
  image->color = kWhite.WithAlpha(kFirstAlpha);
  object().SetScale(1);
  ScaleTo(*this, s, kFlashTime).Ease(Ease::OutSine);
  FadeTo(image, 0, kFlashTime).Ease(Ease::InQuad);
}

}  // namespace vx
