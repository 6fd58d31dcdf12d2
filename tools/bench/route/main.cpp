// Plays a route through the game and reports how long its frames took:
//   vextora-route                 the tour, in both themes, drawn in software at 540 x 960
//   vextora-route --levels 300    the main sequence without drawing, and the memory it holds every 30 levels

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <fstream>

#include "route/Route.h"

namespace {

constexpr int kMemoryEvery = 30;

/// The resident and the highest resident memory of this process, in megabytes.
std::pair<double, double> Resident() {
  std::ifstream status("/proc/self/status");
  double now = 0;
  double highest = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) now = std::stod(line.substr(6)) / 1024;
    if (line.starts_with("VmHWM:")) highest = std::stod(line.substr(6)) / 1024;
  }
  return {now, highest};
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Plays a route through the game and times its frames.", "vextora-route");
  int levels = 0;
  std::vector<int> themes{0, 1};
  app.add_option("--levels", levels, "play this many levels without drawing, and report the memory")
      ->check(CLI::PositiveNumber);
  app.add_option("--theme", themes, "the themes to tour")->check(CLI::Range(0, 1));
  CLI11_PARSE(app, argc, argv);

  try {
    if (levels > 0) {
      vx::Route route(0, false);
      route.Levels(levels, [](int level) {
        if (level % kMemoryEvery != 0) return;
        const auto [now, highest] = Resident();
        fmt::print("after {:3} levels: {:6.1f} MB resident, {:6.1f} MB at most\n", level, now, highest);
        std::fflush(stdout);
      });
      route.log().Report(stdout);
      return 0;
    }
    for (const int theme : themes) {
      fmt::print("== theme {}\n", theme);
      vx::Route route(theme, true);
      route.Tour();
      route.log().Report(stdout);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "vextora-route: {}\n", error.what());
    return 1;
  }
  return 0;
}
