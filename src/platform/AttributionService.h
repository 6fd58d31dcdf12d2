// The outside service that knows where an install came from, and counts milestones for it (Adjust).
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vx {

struct Attribution {
  std::string network;
  std::string campaign;  ///< empty when there is none
};

class AttributionService {
 public:
  virtual ~AttributionService() = default;

  virtual void TrackEvent(const std::string& token) = 0;
  /// `done` may be called on another thread, with nothing when the origin is not known, or never.
  virtual void GetAttribution(std::function<void(const std::optional<Attribution>&)> done) = 0;
};

}  // namespace vx
