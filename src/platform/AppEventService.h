// The social network's service for app events (Facebook).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace vx {

class AppEventService {
 public:
  using Parameters = std::map<std::string, std::variant<int, std::string>>;

  virtual ~AppEventService() = default;

  virtual void Init() = 0;
  virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Parameters& parameters) = 0;
};

}  // namespace vx
