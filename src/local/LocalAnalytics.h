// Stands in for the analytics service. The settings under "local.analytics" make its readiness slow or failing.
#pragma once

#include <memory>

#include "platform/AnalyticsService.h"

namespace vx {

class EventFile;

class LocalAnalytics : public AnalyticsService {
 public:
  explicit LocalAnalytics(std::shared_ptr<EventFile> events) : events_(std::move(events)) {}

  void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) override;
  void LogEvent(const std::string& name) override { LogEvent(name, "", ""); }
  void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;

 private:
  std::shared_ptr<EventFile> events_;
};

}  // namespace vx
