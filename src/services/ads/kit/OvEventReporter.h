// Sends an event through the kit's own reporter.
#pragma once

#include <map>
#include <string>

#include "platform/JavaObject.h"

namespace vx {

class OvEventReporter {
 public:
  static void LogEvent(const std::string& label, const std::map<std::string, JavaValue>& parameters);
};

}  // namespace vx
