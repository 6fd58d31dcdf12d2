/*
 * Writes app events to the shared event file, without their value to sum.
 */
#include "local/LocalAppEvents.h"

#include <fmt/core.h>

#include "local/EventFile.h"

namespace vx {

void LocalAppEvents::LogAppEvent(const std::string& name, std::optional<float> /*valueToSum*/,
                                 const Parameters& parameters) {
  constexpr const char* kService = "facebook";
  // The loop writes nothing for an event without parameters, so that one gets its line here.
  if (parameters.empty()) events_->Append(kService, name);
  for (const auto& [parameter, value] : parameters) {
    events_->Append(kService, name, parameter, std::visit([](const auto& v) { return fmt::format("{}", v); }, value));
  }
}

}  // namespace vx
