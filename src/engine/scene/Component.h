// One behaviour of an object. The stage calls its hooks; hiding the object stops its routines, while its tweens
// and delayed calls run on.
#pragma once

#include "engine/motion/Actor.h"

namespace vx {

class Painter;

class Component : public Actor {
 public:
  virtual ~Component() = default;

  /// Not yet available in the constructor.
  Object& object() const { return *object_; }

 protected:
  /// While the scene is being built, right after the component got its object.
  virtual void OnAttached() {}
  /// Once everything built with it is wired, whether its object is shown or not.
  virtual void OnCreated() {}
  /// Each time its object appears; the first time after every `OnCreated`.
  virtual void OnShown() {}
  /// Once, before its first frame.
  virtual void OnStarted() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame(float /*dt*/) {}
  /// After the frame's tweens and routines.
  virtual void OnLateFrame() {}
  /// Each time its object disappears, also by being destroyed.
  virtual void OnHidden() {}
  virtual void OnDestroyed() {}
  virtual void OnFocus(bool /*focused*/) {}

  // These reach the components of the object that took the press.
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerClick() {}

  virtual void Draw(Painter& /*painter*/) {}

  /// For the `OnCreated` of a run-long service: the first copy takes `single` and outlives its scene; a later copy
  /// destroys its object and gets false.
  template <class Self>
  bool BecomeRunLong(Ref<Self>& single) {
    const bool isFirst = !single;
    if (isFirst) single = static_cast<Self*>(this);
    KeepOrDestroy(isFirst);
    return isFirst;
  }

 private:
  friend class Object;
  friend class Painter;
  friend class PointerRouter;
  friend class Stage;

  void KeepOrDestroy(bool keep);
  /// Calls OnShown or OnHidden when the component has not yet heard of its object's state.
  void SyncShown();

  Object* object_ = nullptr;
  bool created_ = false;
  bool shown_ = false;
  bool started_ = false;
};

}  // namespace vx
