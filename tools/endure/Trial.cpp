/*
 * Runs each trial in a forked child and gathers the outcome in the parent. The child runs the body
 * and leaves faults, counts and steps in the journal; the parent waits, adds a fault for a bad
 * end, and then reads the journal to count and print. A child exits with success even when its
 * body threw a standard exception, so the journal and not the exit status decides whether a trial
 * failed.
 */
#include "endure/Trial.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <span>

namespace vx {
namespace {

using Entry = Journal::Entry;

constexpr std::size_t kStepsShown = 25;
constexpr std::size_t kFaultsShown = 3;

/// What is counted as "scene: Game" is listed in the line "scene".
void PrintCounts(const std::map<std::string, int>& counts) {
  std::map<std::string, std::string> lines;
  for (const auto& [what, count] : counts) {
    const std::size_t colon = what.find(": ");
    // The space after the colon stays in `member`: counts of 3 for "scene: Game" and 2 for "ways
    // home" print as "scene: Game 3" and "ways home: 2".
    const std::string member = colon == std::string::npos ? "" : what.substr(colon + 1);
    std::string& line = lines[what.substr(0, colon)];
    line += fmt::format("{}{} {}", line.empty() ? "" : ",", member, count);
  }
  for (const auto& [heading, line] : lines) fmt::print("{}:{}\n", heading, line);
}

}  // namespace

pid_t Trial::Fork(const Body& body) {
  // Text still in a buffer would be copied into the child and printed again when it exits.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child > 0) return child;
  try {
    body(*this);
  } catch (const std::exception& failure) {
    journal.Write(Entry::Fault, failure.what());
  }
  // The child must end here, or it would return into its caller's loop and start trials itself.
  // Exit leaves the caller's locals undestroyed, so the trial stays the parent's to clean up.
  std::exit(EXIT_SUCCESS);  // which lets the leak checker run
}

void Trial::NoteEnd(int status) {
  if (WIFSIGNALED(status)) {
    journal.Write(Entry::Fault, WTERMSIG(status) == SIGALRM ? "The game hangs" : strsignal(WTERMSIG(status)));
  } else if (WEXITSTATUS(status) != EXIT_SUCCESS) {
    journal.Write(Entry::Fault, "The process failed; see its report above");
  }
}

int Trial::RunApart(const Body& body) {
  int status = 0;
  waitpid(Fork(body), &status, 0);
  return status;
}

void Trial::PrintFailure() const {
  const std::vector<std::string> faults = journal.Read(Entry::Fault);
  for (const std::string& fault : std::span(faults).first(std::min(faults.size(), kFaultsShown))) {
    fmt::print("FAILED --first {}: {}\n", number, fault);
  }
  for (const std::string& setting : journal.Read(Entry::Setting)) fmt::print("  with {}\n", setting);
  const std::vector<std::string> steps = journal.Read(Entry::Step);
  for (const std::string& step : std::span(steps).last(std::min(steps.size(), kStepsShown))) {
    fmt::print("    {}\n", step);
  }
}

bool RunTrials(const TrialRange& range, const Trial::Body& body) {
  std::map<pid_t, std::unique_ptr<Trial>> running;
  std::map<std::string, int> counts;
  int failed = 0;
  for (int started = 0; started < range.count || !running.empty();) {
    if (started < range.count && std::ssize(running) < range.jobs) {
      auto trial = std::make_unique<Trial>(range.first + range.stride * started++);
      const pid_t child = trial->Fork(body);
      running[child] = std::move(trial);
      continue;
    }
    int status = 0;
    // The pid must be a key of `running`, so the process may have no other children here. The
    // extracted node owns the trial until the end of this round.
    const auto ended = running.extract(wait(&status));
    Trial& trial = *ended.mapped();
    trial.NoteEnd(status);
    for (const std::string& what : trial.journal.Read(Entry::Count)) ++counts[what];
    if (trial.HasFailed()) {
      ++failed;
      trial.PrintFailure();
    }
  }
  PrintCounts(counts);
  fmt::print("{} of {} trials failed\n", failed, range.count);
  return failed == 0;
}

}  // namespace vx
