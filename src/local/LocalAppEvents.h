// Stands in for the social network's app events.
#pragma once

#include <memory>

#include "platform/AppEventService.h"

namespace vx {

class EventFile;

class LocalAppEvents : public AppEventService {
 public:
  explicit LocalAppEvents(std::shared_ptr<EventFile> events) : events_(std::move(events)) {}

  void Init() override {}
  /// Notes a line for each parameter.
  void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Parameters& parameters) override;

 private:
  std::shared_ptr<EventFile> events_;
};

}  // namespace vx
