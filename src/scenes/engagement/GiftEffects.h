// The glitter that the sign-in panels and the wheels share.
#pragma once

#include <array>

#include "engagement/signin/Prize.h"
#include "engine/motion/Animation.h"
#include "scenes/kit/Kit.h"

namespace vx {

/// By Prize; each is 300 units square.
std::array<Sprite, kPrizeKinds> PrizeSprites();
/// A pile that grows with the amount, 200 x 170.
ui::Node CoinPile(Object& parent, int coins);

/// Rays of light that turn slowly, against the clock when `degreesASecond` is positive.
ui::Node TurningRays(Object& parent, float size, float degreesASecond);
/// Stars that twinkle over an area while it is shown.
ui::Node Twinkle(Object& parent, Vec2 area);
/// Particles that throw a shower of small coins when played.
ui::Node CoinShower(Object& parent, int count, float speed);

/// A short wiggle, again and again, for a button that wants a tap.
AnimationClip Beckon();
/// Makes it grow to its size each time it is shown.
ui::Node PopIn(ui::Node thing, float delay = 0);

}  // namespace vx
