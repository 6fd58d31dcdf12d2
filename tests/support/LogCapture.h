// Collects the log while it lives, and fails the test if the game absorbed a failure that the test did not expect.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace vx {

class LogCapture {
 public:
  LogCapture() { Log::PrintFrom(LogType::Warning); }
  ~LogCapture() {
    for (const LogLine& line : Lines()) {
      if (line.type == LogType::Exception && !failuresExpected_) ADD_FAILURE() << "Absorbed failure: " << line.text;
    }
  }

  void ExpectFailures() { failuresExpected_ = true; }

  std::vector<LogLine> Lines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
  }
  /// The texts of the lines of one type, in order.
  std::vector<std::string> Of(LogType type) const {
    std::vector<std::string> texts;
    for (const LogLine& line : Lines()) {
      if (line.type == type) texts.push_back(line.text);
    }
    return texts;
  }
  /// How many lines hold `text`.
  int Count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(Lines(), [&](const LogLine& line) { return line.text.find(text) != std::string::npos; }));
  }

 private:
  bool failuresExpected_ = false;
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
  LogListener listener_{[this](const LogLine& line) {
    const std::lock_guard lock(mutex_);
    lines_.push_back(line);
  }};
};

}  // namespace vx
