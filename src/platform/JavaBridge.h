// The way to the Android side: its classes by name, the current activity and the UI thread. Any thread may use it.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/JavaClass.h"
#include "platform/JavaObject.h"
#include "platform/TaskThread.h"

namespace vx {

class JavaBridge {
 public:
  explicit JavaBridge(const TimeSource& time) : uiThread_(time) {}
  ~JavaBridge();

  /// Throws JavaException when there is no such class.
  JavaClass Class(std::string_view name) const;
  template <class... Args>
  JavaObject New(std::string_view className, const Args&... args) const {
    return Class(className).New(args...);
  }
  /// Null until the Java side has set one.
  JavaObject CurrentActivity() const;

  void RunOnUiThread(std::function<void()> task) { uiThread_.Post(std::move(task)); }
  TaskThread& uiThread() { return uiThread_; }

  /// For whoever answers for the Java side. A class replaces an earlier one of its name.
  ///
  ///     java.Define("com.example.Counter",
  ///                 {{"largest", [](int a, int b) { return std::max(a, b); }},
  ///                  {JavaClass::kConstructor, [](int start) { return JavaObject("com.example.Counter", {...}); }}},
  ///                 {{"LIMIT", 10}});
  void Define(const std::string& className, JavaMethods staticMethods, JavaClass::Fields staticFields = {});
  void SetCurrentActivity(JavaObject activity);
  /// Lets go of every class and of the activity.
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::map<std::string, JavaClass, std::less<>> classes_;
  JavaObject activity_;
  TaskThread uiThread_;
};

}  // namespace vx
