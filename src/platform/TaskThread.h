// A thread that runs the tasks handed to it, one at a time and in order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace vx {

class TimeSource;

/// Runs a task. An exception that escapes from it is logged as `LogType::Exception` and absorbed.
void RunGuarded(const std::function<void()>& task);

class TaskThread {
 public:
  explicit TaskThread(const TimeSource& time);
  ~TaskThread();

  /// Any thread may post.
  void Post(std::function<void()> task);
  /// The task runs in the first frame that begins at least `seconds` later by the time source.
  void PostAfter(double seconds, std::function<void()> task);
  bool IsCurrent() const;

  /// Queues the delayed tasks whose time has come. The platform calls it once a frame.
  void ReleaseDue();
  /// Returns once nothing is queued or running, with the number of tasks run so far. Delayed tasks do not count.
  std::uint64_t WaitIdle();
  /// Finishes the queued tasks and ends the thread. Delayed tasks, and any posted from now on, are dropped.
  void Stop();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace vx
