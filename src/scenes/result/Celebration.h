// The rating banner of a pass, and the light and glitter that go with good news.
#pragma once

#include "scenes/kit/Kit.h"

namespace vx {

/// A hidden object with a Bravo.
ui::Node BuildBravo(Object& parent);

ui::Node BuildRays(Object& parent, float size);
/// A burst of confetti each time it is shown.
ui::Node BuildConfettiRain(Object& parent);
/// Rays, confetti and two cheering figures behind a card, along its upper edge at height `top`. The right figure
/// has its `feet` so far from the middle of that edge.
ui::Node BuildFestivities(Object& parent, float top, Vec2 feet, float figureScale);
/// The glow of a chest that waits at the origin of `stand`, and at height `wordsY` the call to tap.
ui::Node BuildChestPrompt(Object& stand, float wordsY);
/// A template: a few stars that fly apart.
Object& BuildStarBurst(Object& parent);

}  // namespace vx
