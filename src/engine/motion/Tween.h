// A handle on one animated change. It may be kept, copied or dropped; the change runs on either way.
#pragma once

#include <functional>
#include <memory>

#include "engine/Ref.h"
#include "engine/motion/Curve.h"
#include "engine/motion/Ease.h"

namespace vx {

class Tween {
 public:
  /// Sets the animated value for a progress; 0 is the start and 1 the end.
  using Apply = std::function<void(float progress)>;
  /// Reads the start value, which happens only once the delay is over.
  using Begin = std::function<Apply()>;

  static constexpr int kForever = -1;
  enum class Loop { Restart, Yoyo };

  /// A tween that never ran.
  Tween() = default;
  /// Starts a tween, which ends early when `owner` or `target` is gone.
  Tween(const Referable& owner, const Referable& target, float seconds, Begin begin);

  /// The default is out-quad.
  Tween& Ease(vx::Ease ease, float overshoot = kDefaultOvershoot);
  /// A curve from time 0 to time 1.
  Tween& Ease(Curve curve);
  Tween& Delay(float seconds);
  Tween& Loops(int count, Loop loop = Loop::Restart);
  Tween& OnStart(std::function<void()> callback);
  Tween& OnStep(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);

  /// True from its creation, through its delay, until it completes or is killed.
  bool IsRunning() const;
  /// Stops it where it is; the completion callback does not run.
  void Kill();
  /// Back to its start value and its full delay, also after it has ended.
  void Restart();

 private:
  friend class Scheduler;
  struct State;

  bool HasBegun() const;
  void Advance(float seconds);
  /// Called by the scheduler; true when the tween has ended and is let go.
  bool Retire();

  std::shared_ptr<State> state_;
};

}  // namespace vx
