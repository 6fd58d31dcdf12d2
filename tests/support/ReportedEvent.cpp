/*
 * Turns a file with one JSON object per line into a list of events, in the file's order.
 */
#include "support/ReportedEvent.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace vx {

std::vector<ReportedEvent> ReportedEvent::ReadAll(const std::string& path) {
  std::vector<ReportedEvent> events;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    // A blank line is not JSON either, so it throws too.
    const auto json = nlohmann::json::parse(line);
    events.push_back({json.at("service"), json.at("event"), json.at("parameter"), json.at("value")});
  }
  return events;
}

}  // namespace vx
