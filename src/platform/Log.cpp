/*
 * Sends each written line to standard error, if its type reaches the threshold, and then to the
 * registered listeners. One process-wide mutex guards the threshold, the listener list and the
 * delivery itself, so lines reach everyone in a single order.
 */
#include "platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <mutex>
#include <vector>

namespace vx {
namespace {

/// Belongs to the process, not to a run: a listener may outlive several runs.
struct Output {
  Output() { logger.set_pattern("%H:%M:%S.%e %v"); }

  std::mutex mutex;
  spdlog::logger logger{"vextora", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  LogType printFrom = LogType::Log;
  std::vector<LogListener*> listeners;
};

Output& TheOutput() {
  static Output& output = *new Output;  // never destroyed, so that the destructors of statics may log
  return output;
}

}  // namespace

std::string_view NameOf(LogType type) {
  static constexpr std::array kNames{"Log", "Warning", "Error", "Exception"};
  return kNames[static_cast<std::size_t>(type)];
}

void Log::Write(LogType type, std::string text) {
  const LogLine line{type, std::move(text)};
  Output& output = TheOutput();
  std::lock_guard lock(output.mutex);
  // The comparison relies on the order of the enumerators, mildest first. Every type goes out as
  // info because the pattern prints no level; the name is in the text.
  if (type >= output.printFrom) output.logger.info("[{}] {}", NameOf(type), line.text);
  for (const LogListener* listener : output.listeners) listener->hear_(line);
}

void Log::PrintFrom(LogType type) {
  std::lock_guard lock(TheOutput().mutex);
  TheOutput().printFrom = type;
}

LogListener::LogListener(std::function<void(const LogLine&)> hear) : hear_(std::move(hear)) {
  std::lock_guard lock(TheOutput().mutex);
  TheOutput().listeners.push_back(this);
}

LogListener::~LogListener() {
  // Waits for a line being delivered on another thread, so that hear_ is not destroyed during a
  // call.
  std::lock_guard lock(TheOutput().mutex);
  std::erase(TheOutput().listeners, this);
}

}  // namespace vx
