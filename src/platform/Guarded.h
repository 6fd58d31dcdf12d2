// Runs a piece of code so that a failure in it is logged and absorbed, and whatever runs next still runs.
#pragma once

#include <exception>

#include "platform/Log.h"

namespace vx {

/// Returns whether `action` ran to its end. A standard exception is logged as `LogType::Exception`; any other passes.
template <class Action>
bool Guarded(Action&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& failure) {
    Log::Write(LogType::Exception, failure.what());
    return false;
  }
}

}  // namespace vx
