// Finds what lies under the finger and tells its components of presses, clicks and drags. Points are on the canvas.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace vx {

class Component;
class Object;
class ScrollView;

class PointerRouter {
 public:
  /// The topmost object that takes taps at `point`, if any.
  static Object* HitTest(Object& root, Vec2 point);
  /// A switched-off button still keeps taps from what lies behind it, but hears nothing of them.
  static bool Listens(const Object& object);

  void Press(Object& root, Vec2 point);
  void Move(Object& root, Vec2 point);
  void Release(Object& root, Vec2 point);
  static void Wheel(Object& root, Vec2 point, float notches);

 private:
  void Notify(void (Component::*notice)());

  Ref<Object> pressed_;
  Ref<ScrollView> scrollView_;
  Vec2 anchor_{};  // where the press began, and during a drag where the finger last was
  bool dragging_ = false;
  bool exited_ = false;
};

}  // namespace vx
