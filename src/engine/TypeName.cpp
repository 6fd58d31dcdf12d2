/*
 * Demangles a type's name and takes the "vx::" out of it.
 */
#include "engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/Strings.h"

namespace vx {

std::string NameOf(const std::type_info& type) {
  // The demangled text comes from malloc, hence free; on failure it is null and the raw name
  // serves.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return strings::Replaced(name ? name.get() : type.name(), "vx::", "");
}

}  // namespace vx
