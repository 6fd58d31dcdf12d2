/*
 * Serves elapsed seconds and the calendar date, from the machine's clocks or from a simulated
 * clock, as chosen at construction. A simulated date is worked out on demand from the last date
 * set and the time elapsed since. The mutex keeps that pair consistent, while the elapsed time
 * itself is atomic.
 */
#include "platform/TimeSource.h"

#include <chrono>
#include <ctime>

namespace vx {
namespace {

using Seconds = std::chrono::duration<double>;

double SteadySeconds() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

TimeSource::TimeSource(std::optional<DateTime> simulatedStart)
    : simulated_(simulatedStart.has_value()),
      dateSet_(simulatedStart.value_or(DateTime())),
      machineStart_(SteadySeconds()) {}

double TimeSource::Elapsed() const { return simulated_ ? simulatedElapsed_.load() : SteadySeconds() - machineStart_; }

DateTime TimeSource::Now() const {
  if (!simulated_) return MachineNow();
  std::lock_guard lock(dateMutex_);
  // A date set at 100 seconds and asked for at 160 comes out 60 seconds later.
  return dateSet_.AddSeconds(simulatedElapsed_ - dateSetAt_);
}

DateTime TimeSource::MachineNow() {
  const auto now = std::chrono::system_clock::now();
  const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(now);
  const std::time_t time = std::chrono::system_clock::to_time_t(wholeSeconds);
  std::tm local{};
  localtime_r(&time, &local);
  // std::tm counts years from 1900 and months from 0. The fraction that time_t cannot hold is
  // added back.
  return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec)
      .AddSeconds(Seconds(now - wholeSeconds).count());
}

void TimeSource::Advance(double seconds) {
  if (seconds > 0) simulatedElapsed_ += seconds;
}

void TimeSource::SetDate(DateTime now) {
  std::lock_guard lock(dateMutex_);
  dateSet_ = now;
  dateSetAt_ = simulatedElapsed_;
}

}  // namespace vx
