/*
 * Keeps tweens, delayed calls and routines, and moves them on against two clocks, game time and
 * real time. BeginFrame has to come first in a frame, since it sets the clocks and the frame
 * number that the due checks compare with. Stopping leaves an entry in its list, so the index
 * loops here stay valid until Sweep erases.
 */
#include "engine/motion/Scheduler.h"

#include "platform/Guarded.h"

namespace vx {
namespace {

void StopMatching(auto& tasks, const Referable& owner, std::optional<MemberKey> name) {
  for (auto& task : tasks) {
    if (task->owner.Get() == &owner && (!name || task->name == *name)) task->stopped = true;
  }
}

/// Visits the live tasks that exist now; the visit may add more.
void ForEachLive(auto& tasks, auto visit) {
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    // The list holds pointers, so the task stays where it is even if the visit makes the vector
    // reallocate.
    if (tasks[i]->IsLive()) visit(*tasks[i]);
  }
}

}  // namespace

void Scheduler::Start(const Referable& owner, MemberKey name, Routine routine) {
  routines_.push_back(std::make_unique<RunningRoutine>(Task{owner, name}, std::move(routine)));
  Resume(*routines_.back());
}

void Scheduler::Stop(const Referable& owner, std::optional<MemberKey> name) { StopMatching(routines_, owner, name); }

void Scheduler::Call(const Referable& owner, MemberKey name, float delay, float interval,
                     std::function<void()> action) {
  calls_.push_back(std::make_unique<DelayedCall>(Task{owner, name, gameTime_ + delay}, interval, std::move(action)));
}

void Scheduler::Cancel(const Referable& owner, std::optional<MemberKey> name) { StopMatching(calls_, owner, name); }

void Scheduler::BeginFrame(float gameSeconds, float realSeconds) {
  ++frame_;
  frameSeconds_ = gameSeconds;
  gameTime_ += gameSeconds;
  realTime_ += realSeconds;
}

void Scheduler::RunFrame() {
  // Each tween runs as a copy, since its callbacks may grow the list.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) Tween(tweens_[i]).Advance(frameSeconds_);
  ForEachLive(calls_, [this](DelayedCall& call) {
    if (gameTime_ + kSlack < call.due) return;
    // Counted from the old due time, so lateness does not add up: due at 2.0 with interval 0.5 and
    // run at 2.01, it is next due at 2.5.
    call.due += call.interval;
    // Set before the action, so that a Cancel from inside it is not overwritten.
    call.stopped = call.interval <= 0;
    Guarded(call.action);
  });
  ForEachLive(routines_, [this](RunningRoutine& running) {
    if (IsDue(running)) Resume(running);
  });
}

void Scheduler::RunEndOfFrame() {
  ForEachLive(routines_, [this](RunningRoutine& running) {
    if (running.routine.Waiting().wait.kind == Wait::For::EndOfFrame) Resume(running);
  });
}

void Scheduler::StartNewTweens() {
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    if (!tweens_[i].HasBegun()) Tween(tweens_[i]).Advance(0);
  }
}

void Scheduler::Sweep() {
  std::erase_if(tweens_, [](Tween& tween) { return tween.Retire(); });
  std::erase_if(routines_, [](const auto& running) { return !running->IsLive(); });
  std::erase_if(calls_, [](const auto& call) { return !call->IsLive(); });
}

void Scheduler::Resume(RunningRoutine& running) {
  bool ended = true;
  // `ended` starts as true, so a routine that fails before giving a result is stopped.
  Guarded([&] { ended = running.routine.Resume(running.stopped); });
  if (ended) running.stopped = true;
  if (running.stopped) return;
  const Wait& wait = running.routine.Waiting().wait;
  running.due = (wait.kind == Wait::For::RealTime ? realTime_ : gameTime_) + wait.seconds;
  // Makes IsDue refuse the routine for the rest of this frame, so even a wait of 0 seconds lasts
  // until the next one.
  running.waitingSince = frame_;
}

bool Scheduler::IsDue(const RunningRoutine& running) const {
  const auto& waiting = running.routine.Waiting();
  if (running.waitingSince == frame_ || waiting.wait.kind == Wait::For::EndOfFrame) return false;
  const double now = waiting.wait.kind == Wait::For::RealTime ? realTime_ : gameTime_;
  return now + kSlack >= running.due && !waiting.tween.IsRunning();
}

}  // namespace vx
