// A flow that waits across frames, written as a coroutine. It can `co_await` one of the waits below, a tween, or
// another routine.
//
// Keep routines to member functions whose parameters are values: a reference or a lambda's captures would not
// outlive the first wait. Inside a `co_await` expression, pass no lambda that captures anything but `this` and
// numbers; GCC 12 destroys such temporaries twice.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/motion/Tween.h"

namespace vx {

struct Wait {
  enum class For { GameTime, RealTime, EndOfFrame };
  For kind = For::GameTime;
  float seconds = 0;
};

/// Every wait for time lasts at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::For::GameTime, seconds}; }
/// Real time also counts what game time drops of a very long frame.
inline Wait RealSeconds(float seconds) { return {Wait::For::RealTime, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
inline Wait EndOfFrame() { return {Wait::For::EndOfFrame}; }

class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class Scheduler;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : handle_(handle) {}
  /// Runs up to the next wait, and returns whether the routine has ended. A failure inside it is thrown on.
  bool Resume(const bool& stopped);
  /// The innermost routine: the one that is waiting.
  const promise_type& Waiting() const;

  Handle handle_;
};

struct Routine::promise_type {
  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  std::suspend_always await_transform(Wait next) {
    wait = next;
    tween = {};
    return {};
  }
  /// Waits until the tween has completed or was killed.
  std::suspend_always await_transform(const Tween& awaited) {
    wait = NextFrame();
    tween = awaited;
    return {};
  }
  std::suspend_always await_transform(Routine&& routine) {
    inner = std::move(routine);
    return {};
  }

  Wait wait;
  Tween tween;
  Routine inner;
  std::exception_ptr failure;
};

}  // namespace vx
