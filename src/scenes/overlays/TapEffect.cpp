/*
 * Sets up the object that answers taps with sparks: it gets a fixed layer and a `ClickEffect`,
 * which is handed `BuildSparkle` as a function to call, not a finished sparkle.
 */
#include "scenes/overlays/TapEffect.h"

#include "engine/motion/Particles.h"
#include "scenes/kit/Kit.h"
#include "shell/widgets/ClickEffect.h"

namespace vx {
namespace {

constexpr int kLayer = 20;

Object& BuildSparkle(Object& parent) {
  // Designated initializers must keep the order in which `Emitter` declares its fields.
  return ui::Group(parent, "Sparkle")
      .With<Particles>(Emitter{.sprite = ui::Art("ui/sparkle"),
                               .colors = {kWhite, Color::Hex(0xffe27a), Color::Hex(0xffc93c)},
                               .burst = 7,
                               .life = {0.3f, 0.45f},
                               .speed = {160, 320},
                               .scale = {0.35f, 0.7f},
                               .spin = {-180, 180},
                               .drag = 0.95f});
}

}  // namespace

Object& BuildTapEffect(Object& root) {
  const ui::Node effect = ui::Group(root, "ClickEffect");
  effect->layer = kLayer;
  effect.Add<ClickEffect>().effectGo = BuildSparkle;
  return effect;
}

}  // namespace vx
