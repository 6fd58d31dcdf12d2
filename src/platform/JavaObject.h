// A handle on an object of the Java side, and the values and methods that cross the bridge with it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace vx {

/// An unknown class, field or method, a value of the wrong type, or a call on a null object.
class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JavaMethod;
class JavaValue;
using JavaArgs = std::vector<JavaValue>;
using JavaMethods = std::vector<JavaMethod>;

/// Copies share one object. A call runs on the caller's thread, so methods guard the state that they share.
class JavaObject {
 public:
  /// Null.
  JavaObject() = default;
  /// An object of the named class, or the game's implementation of the named listener interface:
  ///
  ///     JavaObject listener("com.example.Listener", {{"onDone", [](int count) { ... }}});
  JavaObject(std::string className, JavaMethods methods);

  explicit operator bool() const { return body_ != nullptr; }
  bool operator==(const JavaObject&) const = default;
  const std::string& ClassName() const;

  template <class Result = void, class... Args>
  Result Call(std::string_view method, const Args&... args) const;
  JavaValue Invoke(std::string_view method, const JavaArgs& args) const;

 private:
  struct Body;
  std::shared_ptr<const Body> body_;
};

/// Null, bool, int, int64, float, double, string or object.
class JavaValue {
 public:
  JavaValue() = default;
  JavaValue(std::nullptr_t) {}
  JavaValue(bool value) : value_(value) {}
  JavaValue(int value) : value_(value) {}
  JavaValue(std::int64_t value) : value_(value) {}
  JavaValue(float value) : value_(value) {}
  JavaValue(double value) : value_(value) {}
  JavaValue(const char* value) : value_(std::string(value)) {}
  JavaValue(std::string_view value) : value_(std::string(value)) {}
  JavaValue(std::string value) : value_(std::move(value)) {}
  JavaValue(JavaObject value) {
    if (value) value_ = std::move(value);
  }

  bool IsNull() const { return Is<std::monostate>(); }
  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(value_);
  }

  /// The type must match exactly, except that null reads as a null object or an empty string.
  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, JavaValue>) {
      return *this;
    } else if constexpr (!std::is_void_v<T>) {
      if (Is<T>()) return std::get<T>(value_);
      if (std::is_class_v<T> && IsNull()) return T();
      ThrowWrongType(Variant(std::in_place_type<T>).index());
    }
  }

 private:
  using Variant = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, JavaObject>;

  [[noreturn]] void ThrowWrongType(std::size_t wanted) const;

  Variant value_;
};

/// A named function. Its parameters are any of the value types, `JavaValue` for one of any type, or a single
/// `const JavaArgs&` for any number. Methods of one name are told apart by their number of parameters.
class JavaMethod {
 public:
  template <class Function>
  JavaMethod(std::string name, Function function) : name_(std::move(name)) {
    Bind(std::function(std::move(function)));
  }

  bool Matches(std::string_view name, const JavaArgs& args) const;
  JavaValue operator()(const JavaArgs& args) const { return body_(args); }

 private:
  static constexpr int kAnyCount = -1;

  template <class Result, class... Parameters>
  void Bind(std::function<Result(Parameters...)> function) {
    parameterCount_ = sizeof...(Parameters);
    BindArgs([function = std::move(function)](const JavaArgs& args) {
      return [&]<std::size_t... i>(std::index_sequence<i...>) {
        return function(args[i].template As<std::decay_t<Parameters>>()...);
      }
      (std::index_sequence_for<Parameters...>());
    });
  }

  template <class Result>
  void Bind(std::function<Result(const JavaArgs&)> function) {
    BindArgs(std::move(function));
  }

  template <class Function>
  void BindArgs(Function function) {
    body_ = [function = std::move(function)](const JavaArgs& args) -> JavaValue {
      if constexpr (std::is_void_v<decltype(function(args))>) {
        function(args);
        return nullptr;
      } else {
        return function(args);
      }
    };
  }

  std::string name_;
  int parameterCount_ = kAnyCount;
  std::function<JavaValue(const JavaArgs&)> body_;
};

template <class Result, class... Args>
Result JavaObject::Call(std::string_view method, const Args&... args) const {
  return Invoke(method, JavaArgs{JavaValue(args)...}).template As<Result>();
}

}  // namespace vx
