// A line of analytics.jsonl.
#pragma once

#include <string>
#include <vector>

namespace vx {

struct ReportedEvent {
  std::string service;  ///< "firebase", "facebook" or "adjust"
  std::string event;
  std::string parameter;
  std::string value;

  /// "Coins group_2=250", or just the event's name when it has no parameter.
  std::string Text() const { return parameter.empty() ? event : event + " " + parameter + "=" + value; }

  /// The whole file, oldest first; nothing when there is no file. Throws on a line that is not such an object.
  static std::vector<ReportedEvent> ReadAll(const std::string& path);
};

}  // namespace vx
