// The coin chest and the bar that leads up to it.
#pragma once

#include "engine/Geometry.h"

namespace vx {

class BoxAnim;
class Object;
class RewardSlider;

namespace ui {

/// Rests at `place` and `scale`, and is called to the origin of `parent` at full size, which is about 374 x 310.
BoxAnim& Chest(Object& parent, Vec2 place, float scale);

/// For a cream card: 64 units high, with the count in its middle.
RewardSlider& RewardBar(Object& parent, Vec2 place, float width);

}  // namespace ui
}  // namespace vx
