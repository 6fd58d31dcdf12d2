// Type names as the code writes them, for failure messages and for what the driver reports of the screen.
#pragma once

#include <string>
#include <typeinfo>

namespace vx {

/// A type's name as written in the code, without our namespace.
std::string NameOf(const std::type_info& type);

}  // namespace vx
