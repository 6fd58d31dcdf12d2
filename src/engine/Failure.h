// A failure in one piece of game code is logged and absorbed, so that the rest of the frame still runs.
#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace vx {

/// A type's name as written in the code, without our namespace.
std::string NameOf(const std::type_info& type);

void LogFailure(const std::exception& failure);

/// Returns whether `action` ran to its end.
template <class Action>
bool Guarded(Action&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& failure) {
    LogFailure(failure);
    return false;
  }
}

}  // namespace vx
