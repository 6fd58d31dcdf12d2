// Runs the stage's tweens, delayed calls and routines. Game code reaches it through Actor.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/MemberKey.h"
#include "engine/Ref.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"

namespace vx {

/// Anything here may add or stop anything else while it runs: stopping only marks, and Sweep removes.
class Scheduler {
 public:
  /// Absorbs rounding, so that 0.3 s are 18 frames of 1/60 s and not 19.
  static constexpr double kSlack = 1e-5;

  void Add(Tween tween) { tweens_.push_back(std::move(tween)); }

  /// Runs the routine up to its first wait.
  void Start(const Referable& owner, MemberKey name, Routine routine);
  /// Without a name: all of the owner's routines.
  void Stop(const Referable& owner, std::optional<MemberKey> name);

  /// An interval of 0 calls once.
  void Call(const Referable& owner, MemberKey name, float delay, float interval, std::function<void()> action);
  /// Without a name: all of the owner's calls.
  void Cancel(const Referable& owner, std::optional<MemberKey> name);

  void BeginFrame(float gameSeconds, float realSeconds);
  void RunFrame();
  void RunEndOfFrame();
  /// Starts the tweens made since RunFrame, so that one without duration shows in the frame that made it.
  void StartNewTweens();
  void Sweep();

  double gameTime() const { return gameTime_; }

 private:
  struct Task {
    Ref<const Referable> owner;
    MemberKey name;
    double due = 0;
    bool stopped = false;

    bool IsLive() const { return !stopped && owner; }
  };
  struct RunningRoutine : Task {
    Routine routine;
    std::uint64_t waitingSince = 0;
  };
  struct DelayedCall : Task {
    float interval = 0;
    std::function<void()> action;
  };

  void Resume(RunningRoutine& running);
  bool IsDue(const RunningRoutine& running) const;

  std::vector<Tween> tweens_;
  std::vector<std::unique_ptr<RunningRoutine>> routines_;
  std::vector<std::unique_ptr<DelayedCall>> calls_;
  std::uint64_t frame_ = 0;
  float frameSeconds_ = 0;
  double gameTime_ = 0;
  double realTime_ = 0;
};

}  // namespace vx
