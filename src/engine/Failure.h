// A failure in one piece of game code is logged and absorbed (`Guarded`), so that the rest of the frame still runs.
#pragma once

#include <string>
#include <typeinfo>

#include "platform/Guarded.h"

namespace vx {

/// A type's name as written in the code, without our namespace.
std::string NameOf(const std::type_info& type);

}  // namespace vx
