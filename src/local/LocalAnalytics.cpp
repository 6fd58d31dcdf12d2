/*
 * Answers the readiness check from the settings after a chosen delay, and notes events in the
 * shared file.
 */
#include "local/LocalAnalytics.h"

#include "local/EventFile.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/TaskThread.h"

namespace vx {

void LocalAnalytics::CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) {
  Platform& platform = Platform::Get();
  const std::string status = platform.settings().GetString("local.analytics.status", "Available");
  // Only "Available" counts as success; another status is passed on by name with false. The answer
  // is fixed now, so changing the settings during the delay has no effect on it.
  platform.serviceThread().PostAfter(platform.settings().GetNumber("local.analytics.ready_after"),
                                     std::bind_front(std::move(done), DependencyStatus{status == "Available", status}));
}

void LocalAnalytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  events_->Append("firebase", name, parameter, value);
}

}  // namespace vx
