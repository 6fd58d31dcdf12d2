/*
 * Spawns a new effect for each press, places it by converting the pointer's pixel to canvas
 * coordinates, and destroys it after half a second, so quick taps can overlap.
 */
#include "shell/widgets/ClickEffect.h"

#include "engine/motion/Particles.h"
#include "engine/scene/Stage.h"

namespace vx {
namespace {

constexpr float kEffectLife = 0.5f;

}  // namespace

void ClickEffect::OnFrame(float /*dt*/) {
  const InputState& input = Input::For(object());
  if (!input.pointerWentDown) return;
  auto& effect = object().Spawn<Particles>(effectGo);
  effect.object().SetCanvasPosition(Stage::Get().viewport.ScreenToCanvas(input.pointerPixel));
  effect.Play();
  effect.CallAfter(kEffectLife, [&effect] { effect.object().Destroy(); });
}

}  // namespace vx
