#include "platform/JavaObject.h"

#include <fmt/core.h>

#include <array>

namespace vx {

struct JavaObject::Body {
  std::string className;
  JavaMethods methods;
};

JavaObject::JavaObject(std::string className, JavaMethods methods)
    : body_(std::make_shared<Body>(Body{std::move(className), std::move(methods)})) {}

const std::string& JavaObject::ClassName() const {
  if (!body_) throw JavaException("A null Java object has no class");
  return body_->className;
}

JavaValue JavaObject::Invoke(std::string_view method, const JavaArgs& args) const {
  const auto body = body_;  // the method may drop the last handle on its own object
  if (!body) throw JavaException(fmt::format("{} was called on a null Java object", method));
  for (const JavaMethod& candidate : body->methods) {
    if (candidate.Matches(method, args)) return candidate(args);
  }
  throw JavaException(fmt::format("{} has no method {} with {} argument(s)", body->className, method, args.size()));
}

void JavaValue::ThrowWrongType(std::size_t wanted) const {
  static constexpr std::array kNames{"null", "boolean", "int", "long", "float", "double", "String", "Object"};
  static_assert(kNames.size() == std::variant_size_v<Variant>);
  throw JavaException(fmt::format("Expected a Java {} but got {}", kNames[wanted], kNames[value_.index()]));
}

bool JavaMethod::Matches(std::string_view name, const JavaArgs& args) const {
  return name == name_ && (parameterCount_ == kAnyCount || std::cmp_equal(parameterCount_, args.size()));
}

}  // namespace vx
