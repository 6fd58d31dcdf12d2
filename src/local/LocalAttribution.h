// Stands in for the attribution service. The settings under "local.attribution" say where the install came from.
#pragma once

#include <memory>

#include "platform/AttributionService.h"

namespace vx {

class EventFile;

class LocalAttribution : public AttributionService {
 public:
  explicit LocalAttribution(std::shared_ptr<EventFile> events) : events_(std::move(events)) {}

  void TrackEvent(const std::string& token) override;
  /// An empty network stands for an origin that is not known.
  void GetAttribution(std::function<void(const std::optional<Attribution>&)> done) override;

 private:
  std::shared_ptr<EventFile> events_;
};

}  // namespace vx
