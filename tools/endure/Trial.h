// One numbered attempt to break the game. It runs in a process of its own, so a crash or a hang ends nothing else.
#pragma once

#include <fmt/core.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

#include "endure/Journal.h"
#include "platform/Random.h"
#include "support/TempDir.h"

namespace vx {

class Trial {
 public:
  /// Throws, or writes a fault to the journal, when the game fails.
  using Body = std::function<void(Trial&)>;

  explicit Trial(int number) : number(number), random_(std::in_place, number) {}

  const int number;  ///< also the seed of all its chance
  Journal journal;
  TempDir folder;

  std::string DataFolder() const { return folder.Path("data"); }
  void Count(std::string_view what) { journal.Write(Journal::Entry::Count, what); }
  void Describe(std::string_view setting) { journal.Write(Journal::Entry::Setting, setting); }
  bool HasFailed() const { return !journal.Read(Journal::Entry::Fault).empty(); }

  /// The calling process must have no other threads, so it must never have run the game itself.
  pid_t Fork(const Body& body);
  /// Takes the wait status of a forked process; any end but a clean one is a fault.
  void NoteEnd(int status);
  /// Forks and waits. Returns the wait status.
  int RunApart(const Body& body);
  /// Prints its faults, what it started from and its last steps.
  void PrintFailure() const;

  Random& random() { return *random_; }
  void Reseed(int seed) { random_.emplace(seed); }
  template <class Range>
  const auto& Pick(const Range& range) {
    return *std::next(std::begin(range), random().Int(0, static_cast<int>(std::size(range))));
  }
  bool Chance(int percent) { return random().Int(0, 100) < percent; }

 private:
  std::optional<Random> random_;
};

struct TrialRange {
  int first = 1;
  int count = 1;
  int stride = 1;
  int jobs = 1;  ///< how many run at a time
};

/// Prints every failure and then all that the trials counted. Returns whether all of them passed.
bool RunTrials(const TrialRange& range, const Trial::Body& body);

}  // namespace vx
