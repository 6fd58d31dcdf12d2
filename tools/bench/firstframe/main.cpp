// Times a program from its start to its first presented frame, over several runs:
//   vextora-first-frame --runs 15 -- build/vextora --data-dir scratch/{run}
// "{run}" in an argument becomes the run's number, so that each run can have a folder of its own. The program is
// closed as a window manager would close it once its frame is up.

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Strings.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPatience = std::chrono::seconds(60);
constexpr auto kPoll = std::chrono::microseconds(200);
constexpr auto kGraceToClose = std::chrono::seconds(10);

/// Waits up to `patience` for the child to end; true when it did.
bool Reap(pid_t child, Clock::duration patience) {
  for (const auto until = Clock::now() + patience; Clock::now() < until; std::this_thread::sleep_for(kPoll)) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) return true;
  }
  return false;
}

/// The milliseconds from the spawn to the first presented frame.
double TimeOneRun(const std::vector<std::string>& command, const std::filesystem::path& note) {
  std::filesystem::remove(note);
  std::vector<std::string> environment{std::string("LD_PRELOAD=") + VEXTORA_PRESENT_PROBE_LIBRARY,
                                       "VEXTORA_PRESENT_PROBE=" + note.string()};
  for (char** each = environ; *each; ++each) environment.emplace_back(*each);
  const auto pointers = [](std::vector<std::string>& texts) {
    std::vector<char*> list;
    for (std::string& text : texts) list.push_back(text.data());
    list.push_back(nullptr);
    return list;
  };
  std::vector<std::string> arguments = command;
  std::vector<char*> argv = pointers(arguments);
  std::vector<char*> envp = pointers(environment);

  // What the program says would only get in the way of the figures.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const auto start = Clock::now();
  const int failed = posix_spawnp(&child, argv[0], &quiet, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&quiet);
  if (failed != 0) {
    throw std::runtime_error("cannot start " + command[0]);
  }
  double milliseconds = -1;
  for (const auto until = start + kPatience; Clock::now() < until; std::this_thread::sleep_for(kPoll)) {
    if (long long nanoseconds = 0; std::ifstream(note) >> nanoseconds) {
      milliseconds = static_cast<double>(nanoseconds - Clock::time_point(start).time_since_epoch().count()) / 1e6;
      break;
    }
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) throw std::runtime_error(command[0] + " ended before a frame");
  }
  kill(child, SIGTERM);
  if (!Reap(child, kGraceToClose)) {
    kill(child, SIGKILL);
    Reap(child, kGraceToClose);
  }
  if (milliseconds < 0) throw std::runtime_error(command[0] + " showed no frame in time");
  return milliseconds;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Times a program from its start to its first presented frame.", "vextora-first-frame");
  int runs = 11;
  std::vector<std::string> command;
  app.add_option("--runs", runs, "how many times to start it")->check(CLI::PositiveNumber);
  app.add_option("command", command, "the program and its arguments, after --")->required();
  CLI11_PARSE(app, argc, argv);

  const std::filesystem::path note =
      std::filesystem::temp_directory_path() / fmt::format("vextora-first-frame-{}", static_cast<long>(getpid()));
  std::vector<double> times;
  try {
    for (int run = 1; run <= runs; ++run) {
      std::vector<std::string> thisRun;
      for (const std::string& argument : command) {
        thisRun.push_back(vx::strings::Replaced(argument, "{run}", std::to_string(run)));
      }
      times.push_back(TimeOneRun(thisRun, note));
      fmt::print("run {:2}: {:7.1f} ms\n", run, times.back());
    }
  } catch (const std::exception& error) {
    std::filesystem::remove(note);
    fmt::print(stderr, "vextora-first-frame: {}\n", error.what());
    return 1;
  }
  std::filesystem::remove(note);
  std::ranges::sort(times);
  fmt::print("first frame: median {:.1f} ms, fastest {:.1f} ms, slowest {:.1f} ms, of {} runs\n",
             times[times.size() / 2], times.front(), times.back(), times.size());
  return 0;
}
