// One of the level list's two views, which slide past each other. A view ignores taps unless it stands in front.
#pragma once

#include <functional>

#include "engine/scene/Object.h"

namespace vx {

class SlidingView : public Component {
 public:
  /// How far to one side the view that is not in front stands.
  static constexpr float kAside = 1180;

  virtual void SetFreezed(bool frozen) = 0;

 protected:
  enum class Side { Left = -1, Right = 1 };

  void SlideIn(std::function<void()> arrived = [] {});
  void SlideOut(Side side);

 private:
  Tween slide_;
};

}  // namespace vx
