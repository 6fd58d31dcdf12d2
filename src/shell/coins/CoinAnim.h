// One coin on a curved flight, as the shop throws them. It destroys itself on arrival.
#pragma once

#include "engine/scene/Object.h"

namespace vx {

class CoinAnim : public Component {
 public:
  Template efx;  ///< the flash of its arrival

  /// Between two points of the canvas: upward first, then across.
  void SetPath(Vec2 start, Vec2 end);
  void SetCanMove() { canMove = true; }

 private:
  void OnFrame(float dt) override;
  void Flash();

  Vec2 p0{};
  Vec2 p1{};
  Vec2 p2{};
  float t = 0;
  bool canMove = false;
};

}  // namespace vx
