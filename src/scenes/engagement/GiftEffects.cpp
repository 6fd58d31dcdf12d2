/*
 * Builds small animated decorations out of pictures, particle emitters and animation clips. Rays,
 * twinkling stars and the pop-in set playsWhenShown, so they start with the node's appearance and
 * need no call. The coin shower leaves that flag alone and waits for its caller to play it.
 */
#include "scenes/engagement/GiftEffects.h"

#include <cmath>

#include "engine/motion/Particles.h"

namespace vx {
namespace {

using enum AnimationClip::Channel;

constexpr float kPopTime = 0.3f;

ui::Node PlayWhenShown(ui::Node thing, AnimationClip clip) {
  thing.Add<Animation>(std::move(clip)).playsWhenShown = true;
  return thing;
}

}  // namespace

std::array<Sprite, kPrizeKinds> PrizeSprites() {
  return {ui::Art("prize/coins"), ui::Art("prize/magnifier"), ui::Art("prize/trash")};
}

ui::Node CoinPile(Object& parent, int coins) {
  // 29 coins still get the smallest pile, 30 to 59 the middle one, and 60 or more the largest.
  return ui::Picture(parent, coins >= 60 ? "shop/coins3" : coins >= 30 ? "shop/coins2" : "shop/coins1");
}

ui::Node TurningRays(Object& parent, float size, float degreesASecond) {
  // One full turn per loop, so the end meets the start without a jump. A speed of 30 gives 360
  // degrees in 12 seconds, and -40 gives -360 in 9. The speed divides, so it must not be zero.
  const Curve turn{{{0, 0}, {360 / std::abs(degreesASecond), std::copysign(360.0f, degreesASecond), Ease::Linear}}};
  return PlayWhenShown(ui::Picture(parent, "ui/rays").Size(size, size), {{{Rotation, turn}}, true});
}

ui::Node Twinkle(Object& parent, Vec2 area) {
  const ui::Node stars = ui::Group(parent, "Twinkle");
  const Emitter emitter{.sprite = ui::Art("ui/sparkle"),
                        .colors = {kWhite, Color::Hex(0xffe066)},
                        .perSecond = 7,
                        .area = area,
                        .life = {0.6f, 1.2f},
                        .speed = {10, 40},
                        .scale = {0.4f, 0.9f},
                        .spin = {-60, 60}};
  stars.Add<Particles>(emitter).playsWhenShown = true;
  return stars;
}

ui::Node CoinShower(Object& parent, int count, float speed) {
  return ui::Group(parent, "CoinShower")
      .With<Particles>(Emitter{.sprite = ui::Art("coin/0"),
                               .burst = count,
                               .life = {0.7f, 1.1f},
                               .speed = {speed / 2, speed},
                               .direction = {35, 145},
                               .scale = {0.3f, 0.55f},
                               .spin = {-240, 240},
                               .gravity = 2 * speed});
}

AnimationClip Beckon() {
  return {{{Rotation, {{{0, 0}, {0.1f, 5}, {0.24f, -5}, {0.38f, 3}, {0.5f, 0}, {1.8f, 0}}}}}, true};
}

ui::Node PopIn(ui::Node thing, float delay) {
  // The target is the scale the thing has at this call, so set its scale first. Only x is read, so
  // the scale should be uniform.
  return PlayWhenShown(thing, {{{Scale, {{{delay, 0}, {delay + kPopTime, thing->scale.x, Ease::OutBack}}}}}});
}

}  // namespace vx
