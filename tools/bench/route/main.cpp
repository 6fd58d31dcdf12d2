// Plays a route through the game and reports how long its frames took:
//   vextora-route                 the tour, in both themes, drawn in software at 540 x 960
//   vextora-route --levels 300    the main sequence without drawing, and the memory it holds every 30 levels

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <fstream>

#include "route/Route.h"

namespace {

constexpr int kMemoryEvery = 30;

/// This process's memory, in megabytes.
struct Memory {
  double resident = 0;
  double highest = 0;  ///< resident so far
  double anonymous = 0;
  double files = 0;  ///< mapped from files

  static Memory Now() {
    Memory memory;
    std::ifstream status("/proc/self/status");
    const std::pair<const char*, double*> fields[]{{"VmRSS:", &memory.resident},
                                                   {"VmHWM:", &memory.highest},
                                                   {"RssAnon:", &memory.anonymous},
                                                   {"RssFile:", &memory.files}};
    for (std::string line; std::getline(status, line);) {
      for (const auto& [name, value] : fields) {
        if (line.starts_with(name)) *value = std::stod(line.substr(std::string_view(name).size())) / 1024;
      }
    }
    return memory;
  }
};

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
        const Memory memory = Memory::Now();
        fmt::print(
            "after {:3} levels: {:5.1f} MB resident ({:4.1f} anonymous, {:4.1f} from files), {:5.1f} MB at most\n",
            level, memory.resident, memory.anonymous, memory.files, memory.highest);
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
