#include "platform/JavaBridge.h"

#include <fmt/core.h>

namespace vx {

// What is replaced or cleared here dies after the lock is released, since its destructor may use the bridge.

JavaBridge::~JavaBridge() {
  uiThread_.Stop();
  Clear();
}

JavaClass JavaBridge::Class(std::string_view name) const {
  std::lock_guard lock(mutex_);
  const auto found = classes_.find(name);
  if (found == classes_.end()) throw JavaException(fmt::format("There is no Java class {}", name));
  return found->second;
}

JavaObject JavaBridge::CurrentActivity() const {
  std::lock_guard lock(mutex_);
  return activity_;
}

void JavaBridge::Define(const std::string& className, JavaMethods staticMethods, JavaClass::Fields staticFields) {
  JavaClass definition(className, std::move(staticMethods), std::move(staticFields));
  std::lock_guard lock(mutex_);
  std::swap(classes_[className], definition);
}

void JavaBridge::SetCurrentActivity(JavaObject activity) {
  std::lock_guard lock(mutex_);
  std::swap(activity_, activity);
}

void JavaBridge::Clear() {
  SetCurrentActivity({});
  decltype(classes_) dropped;
  std::lock_guard lock(mutex_);
  dropped.swap(classes_);
}

}  // namespace vx
