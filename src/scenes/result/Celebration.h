// The rating banner of a pass, and the light and glitter that go with good news.
#pragma once

#include "scenes/kit/Kit.h"

namespace vx {

/// A hidden object with a Bravo.
ui::Node BuildBravo(Object& parent);

ui::Node BuildRays(Object& parent, float size);
/// A burst of confetti each time it is shown.
ui::Node BuildConfettiRain(Object& parent);
/// A template: a few stars that fly apart.
Object& BuildStarBurst(Object& parent);

}  // namespace vx
