// A handle on a class of the Java side: its static methods, static fields and constructors.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/JavaObject.h"

namespace vx {

class JavaClass {
 public:
  using Fields = std::map<std::string, JavaValue, std::less<>>;

  /// The name of the static methods that make the class's objects.
  static constexpr const char* kConstructor = "<init>";

  /// Null.
  JavaClass() = default;
  JavaClass(std::string name, JavaMethods staticMethods, Fields staticFields = {});

  explicit operator bool() const { return static_cast<bool>(statics_); }
  const std::string& Name() const { return statics_.ClassName(); }

  template <class Result = void, class... Args>
  Result CallStatic(std::string_view method, const Args&... args) const {
    return statics_.Call<Result>(method, args...);
  }
  template <class T>
  T GetStatic(std::string_view field) const {
    return Field(field).As<T>();
  }
  template <class... Args>
  JavaObject New(const Args&... args) const {
    return CallStatic<JavaObject>(kConstructor, args...);
  }

 private:
  const JavaValue& Field(std::string_view name) const;

  JavaObject statics_;
  Fields fields_;
};

}  // namespace vx
