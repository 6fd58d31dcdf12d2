// The command line of the game and of its driver.
#pragma once

#include <functional>

#include "platform/Platform.h"

namespace vx {

struct Options {
  PlatformOptions platform;
  bool testMode = false;
};

enum class Program { Game, Driver };

/// The whole of a `main`: reads the options and calls `run`. A bad option ends with one line and status 2, a game
/// that cannot start with one line and status 1.
int RunProgram(Program program, int argc, const char* const* argv, const std::function<void(const Options&)>& run);

}  // namespace vx
