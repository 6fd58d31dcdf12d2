// Class-wide state that ends with the run, so that one process can stop the game and start it again.
#pragma once

#include <utility>

namespace vx {

/// Links every RunLocal into one list.
class RunState {
 public:
  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;

  /// Puts every RunLocal back to its first value. The platform calls it when a run ends.
  static void ResetAll() {
    for (RunState* state = first_; state; state = state->next_) state->Reset();
  }

 protected:
  RunState() : next_(std::exchange(first_, this)) {}
  ~RunState() = default;

 private:
  virtual void Reset() = 0;

  static inline RunState* first_ = nullptr;
  RunState* next_;
};

/// A variable of static storage that starts afresh in every run: `static inline RunLocal<int> changeFlag;`.
template <class T>
class RunLocal final : RunState {
 public:
  RunLocal() = default;
  explicit RunLocal(T initial) : initial_(initial), value_(std::move(initial)) {}

  RunLocal& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  operator const T&() const { return value_; }
  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  void Reset() override { value_ = initial_; }

  const T initial_{};
  T value_{};
};

}  // namespace vx
