#include "platform/JavaClass.h"

#include <fmt/core.h>

namespace vx {

JavaClass::JavaClass(std::string name, JavaMethods staticMethods, Fields staticFields)
    : statics_(std::move(name), std::move(staticMethods)), fields_(std::move(staticFields)) {}

const JavaValue& JavaClass::Field(std::string_view name) const {
  const auto found = fields_.find(name);
  if (found == fields_.end()) throw JavaException(fmt::format("{} has no static field {}", Name(), name));
  return found->second;
}

}  // namespace vx
