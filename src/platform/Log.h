// The log: lines go to standard error and to whoever listens. Any thread may write.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace vx {

/// `Exception` is a failure that escaped from game code and was absorbed: always a bug.
enum class LogType { Log, Warning, Error, Exception };

struct LogLine {
  LogType type;
  std::string text;
};

std::string_view NameOf(LogType type);

class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
  }
  static void Write(LogType type, std::string text);

  /// Lines below `type` stay off standard error; listeners still get them.
  static void PrintFrom(LogType type);
};

/// Hears every line while it lives: one call at a time, on the thread that wrote the line. It must not log.
class LogListener {
 public:
  explicit LogListener(std::function<void(const LogLine&)> hear);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  friend class Log;
  std::function<void(const LogLine&)> hear_;
};

}  // namespace vx
