/*
 * Starts one endless yoyo fade on its own object's image, from full white down to an alpha of
 * 0.55, three seconds each way.
 */
#include "shell/coins/SunLightFade.h"

#include "engine/ui/Image.h"

namespace vx {
namespace {

constexpr float kDimmest = 0.55f;
constexpr float kBreathTime = 3;

}  // namespace

void SunLightFade::OnStarted() {
  const Ref<Image> image = object().Get<Image>();
  image->color = kWhite;
  FadeTo(image, kDimmest, kBreathTime).Ease(Ease::InOutSine).Loops(Tween::kForever, Tween::Loop::Yoyo);
}

}  // namespace vx
