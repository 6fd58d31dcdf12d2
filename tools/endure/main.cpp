// vextora-endure: tries to break the game. docs/endurance.md describes the four ways.
#include <CLI/CLI.hpp>

#include "endure/Damage.h"
#include "endure/Fuzzer.h"
#include "endure/Kills.h"
#include "endure/RandomPlayer.h"

namespace vx {
namespace {

constexpr int kInputsPerTrial = 2000;
constexpr int kKillsPerTrial = 5;

void PlayAtRandom(Trial& trial) {
  Phone phone(trial, Install::Drawn(trial));
  phone.Start();
  RandomPlayer(phone).Play(kInputsPerTrial);
}

bool Run(const std::string& way, TrialRange range) {
  if (way == "play") return RunTrials(range, PlayAtRandom);
  if (way == "kill") return RunTrials(range, [](Trial& trial) { KillRepeatedly(trial, kKillsPerTrial); });
  if (way == "fuzz") {
    // Made once, before the trials are forked, and inherited by each of them. The lambda may hold
    // a reference, as RunTrials returns only after its last child has ended.
    const Fuzzer fuzzer;
    return RunTrials(range, [&](Trial& trial) { fuzzer.Run(trial); });
  }
  const Damage damage;
  // Keeps the trial numbers within the cases. With 10 cases, a first of 2 and a stride of 3 it
  // allows (10 - 2) / 3 + 1 = 3 trials: 2, 5 and 8.
  range.count = std::min(range.count, (damage.CaseCount() - range.first) / range.stride + 1);
  fmt::print("{} cases of damage\n", damage.CaseCount());
  return RunTrials(range, [&](Trial& trial) { damage.Run(trial); });
}

}  // namespace
}  // namespace vx

int main(int argc, char** argv) {
  CLI::App app("Tries to break Vextora, in numbered trials. A trial's number is its seed.", "vextora-endure");
  std::string way;
  vx::TrialRange range;
  app.add_option("way", way)->required()->check(CLI::IsMember({"play", "kill", "damage", "fuzz"}));
  // Holds for the options added after it, so the help shows the defaults of `range`.
  app.option_defaults()->always_capture_default();
  // The checks matter to the code behind them: a stride of 0 would divide by zero in Run, and with
  // 0 jobs RunTrials would wait for a child it never started.
  app.add_option("--first", range.first, "The number of the first trial")->check(CLI::PositiveNumber);
  app.add_option("--count", range.count, "How many trials")->check(CLI::PositiveNumber);
  app.add_option("--stride", range.stride, "From one trial's number to the next")->check(CLI::PositiveNumber);
  app.add_option("--jobs", range.jobs, "How many run at a time")->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);
  try {
    return vx::Run(way, range) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "vextora-endure: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
