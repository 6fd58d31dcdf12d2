// The outside service that collects analytics events (Firebase Analytics).
#pragma once

#include <functional>
#include <string>

namespace vx {

class AnalyticsService {
 public:
  struct DependencyStatus {
    bool available = false;
    std::string name;  ///< "Available", or what is missing
  };

  virtual ~AnalyticsService() = default;

  /// The readiness check. `done` may be called on another thread.
  virtual void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) = 0;
  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;
};

}  // namespace vx
