// Collects the log's lines while it lives.
#pragma once

#include <string>
#include <vector>

#include "platform/Log.h"

namespace vx {

class HeardLog {
 public:
  /// No other thread may be logging meanwhile.
  std::vector<std::string> Of(LogType type) const {
    std::vector<std::string> texts;
    for (const LogLine& line : lines_) {
      if (line.type == type) texts.push_back(line.text);
    }
    return texts;
  }

 private:
  std::vector<LogLine> lines_;
  LogListener listener_{[this](const LogLine& line) { lines_.push_back(line); }};
};

}  // namespace vx
