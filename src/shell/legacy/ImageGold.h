// The older flying coin: it swings along a curve to its target, taking longer the farther it has to climb.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class ImageGold : public Component {
 public:
  /// `target` is in the parent's space.
  Tween FlyTo(Vec2 target);
  Tween Fade(float seconds) { return FadeGroupTo(object(), 0, seconds); }
};

}  // namespace vx
