#include "platform/TaskThread.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/Guarded.h"
#include "platform/Log.h"
#include "platform/TimeSource.h"

namespace vx {
namespace {

/// When the task that runs on this thread was queued. What a task posts counts from then, so that a simulated run does
/// not depend on whether the game moved the clock on before the thread got its turn.
thread_local std::optional<double> runningTaskTime;

}  // namespace

void RunGuarded(const std::function<void()>& task) {
  try {
    Guarded(task);
  } catch (...) {
    Log::Write(LogType::Exception, "A task failed with an unknown exception");
  }
}

struct TaskThread::State {
  struct Task {
    double queuedAt;
    std::function<void()> run;
  };

  double Now() const { return runningTaskTime ? *runningTaskTime : time.Elapsed(); }

  std::optional<Task> WaitForTask() {
    std::unique_lock lock(mutex);
    work.wait(lock, [this] { return stopped || !queue.empty(); });
    if (queue.empty()) return std::nullopt;
    Task task = std::move(queue.front());
    queue.pop_front();
    return task;
  }

  void Run() {
    while (std::optional<Task> task = WaitForTask()) {
      runningTaskTime = task->queuedAt;
      RunGuarded(task->run);
      task.reset();  // what it captured must be gone before anyone hears that the thread is idle
      std::lock_guard lock(mutex);
      if (++finished == queued) idle.notify_all();
    }
  }

  /// The caller holds the mutex.
  void Enqueue(double now, std::function<void()> task) {
    queue.push_back({now, std::move(task)});
    ++queued;
    work.notify_one();
  }

  const TimeSource& time;
  std::mutex mutex;
  std::condition_variable work;
  std::condition_variable idle;
  std::deque<Task> queue;
  std::multimap<double, std::function<void()>> delayed;  // by due time
  std::uint64_t queued = 0;
  std::uint64_t finished = 0;
  bool stopped = false;
  std::thread thread;
  std::thread::id threadId;  // unlike the thread's own, safe to read while it is being joined
};

TaskThread::TaskThread(const TimeSource& time) : state_(new State{time}) {
  state_->thread = std::thread(&State::Run, state_.get());
  state_->threadId = state_->thread.get_id();
}

TaskThread::~TaskThread() { Stop(); }

void TaskThread::Post(std::function<void()> task) {
  std::lock_guard lock(state_->mutex);
  if (!state_->stopped) state_->Enqueue(state_->Now(), std::move(task));
}

void TaskThread::PostAfter(double seconds, std::function<void()> task) {
  std::lock_guard lock(state_->mutex);
  if (!state_->stopped) state_->delayed.emplace(state_->Now() + seconds, std::move(task));
}

bool TaskThread::IsCurrent() const { return std::this_thread::get_id() == state_->threadId; }

void TaskThread::ReleaseDue() {
  std::lock_guard lock(state_->mutex);
  auto& delayed = state_->delayed;
  if (delayed.empty()) return;
  const double now = state_->time.Elapsed();
  while (!delayed.empty() && delayed.begin()->first <= now) {
    state_->Enqueue(now, std::move(delayed.extract(delayed.begin()).mapped()));
  }
}

std::uint64_t TaskThread::WaitIdle() {
  std::unique_lock lock(state_->mutex);
  state_->idle.wait(lock, [this] { return state_->finished == state_->queued; });
  return state_->finished;
}

void TaskThread::Stop() {
  decltype(state_->delayed) dropped;  // destroyed outside the lock, since a destructor may post
  {
    std::lock_guard lock(state_->mutex);
    state_->stopped = true;
    dropped.swap(state_->delayed);
  }
  state_->work.notify_one();
  if (state_->thread.joinable()) state_->thread.join();
}

}  // namespace vx
