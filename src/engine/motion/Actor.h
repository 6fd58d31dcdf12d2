// The owner of timed work: routines, delayed calls and tweens. All of it ends when the owner is gone.
#pragma once

#include <functional>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/MemberKey.h"
#include "engine/Ref.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"

namespace vx {

class Component;
class Graphic;
class Image;
class Object;

/// The object that a tween moves, given as the object, one of its components, or a handle on either.
class Target {
 public:
  Target(Object& object) : object_(&object) {}
  Target(const Component& component);
  template <class T>
  Target(const Ref<T>& handle) : Target(*handle) {}

  Object& operator*() const { return *object_; }
  Object* operator->() const { return object_; }

 private:
  Object* object_;
};

class Actor : public Referable {
 public:
  /// Runs one of this actor's own routines up to its first wait: `StartRoutine(&Clock::Tick, 3)`.
  template <class Self, class... Parameters, class... Args>
  void StartRoutine(Routine (Self::*routine)(Parameters...), Args&&... args) {
    Run(routine, (static_cast<Self*>(this)->*routine)(std::forward<Args>(args)...));
  }
  /// Runs any other routine, which cannot be stopped by name.
  void StartRoutine(Routine routine) { Run({}, std::move(routine)); }
  /// Stops every running copy of it. A routine that stops itself runs on to its next wait.
  void StopRoutine(MemberKey routine);
  void StopRoutines();

  template <class Self>
  void CallAfter(float seconds, void (Self::*action)()) {
    CallEvery(seconds, 0, action);
  }
  void CallAfter(float seconds, std::function<void()> action) { Call({}, seconds, 0, std::move(action)); }
  template <class Self>
  void CallEvery(float firstAfter, float interval, void (Self::*action)()) {
    Call(action, firstAfter, interval, std::bind_front(action, static_cast<Self*>(this)));
  }
  void CancelCall(MemberKey action);
  void CancelCalls();

  // Positions are in the parent's space unless the name says canvas.
  Tween MoveTo(Target target, Vec2 position, float seconds);
  Tween MoveXTo(Target target, float x, float seconds);
  Tween MoveYTo(Target target, float y, float seconds);
  Tween MoveOnCanvasTo(Target target, Vec2 position, float seconds);
  /// From where it stands through the canvas points, along straight segments at an even pace.
  Tween MoveOnCanvasAlong(Target target, std::vector<Vec2> points, float seconds);
  Tween ScaleTo(Target target, float scale, float seconds) { return ScaleTo(target, Vec2(scale), seconds); }
  Tween ScaleTo(Target target, Vec2 scale, float seconds);
  /// Turns through the whole difference, be it several turns.
  Tween RotateTo(Target target, float degrees, float seconds);
  /// Swells by `punch` and swings back to the scale it had. `vibrato` counts swings a second (at least two in all);
  /// `elasticity` is how far, from 0 to 1, they go below that scale.
  Tween PunchScale(Target target, float punch, float seconds, int vibrato = 10, float elasticity = 1);
  /// Rocks by up to `degrees`, fading out. `randomness`, from 0 to 180, makes the swings uneven.
  Tween ShakeRotation(Target target, float degrees, float seconds, int vibrato = 10, float randomness = 90);
  /// Fades the object together with everything under it.
  Tween FadeGroupTo(Target target, float opacity, float seconds);
  Tween FadeTo(const Ref<Graphic>& graphic, float alpha, float seconds);
  Tween ColorTo(const Ref<Graphic>& graphic, Color color, float seconds);
  Tween FillTo(const Ref<Image>& image, float fill, float seconds);

 protected:
  ~Actor() = default;

 private:
  void Run(MemberKey name, Routine routine);
  void Call(MemberKey name, float delay, float interval, std::function<void()> action);
};

}  // namespace vx
