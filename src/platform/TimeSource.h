// The one source of time and date: the machine's, or a simulated one that moves only when told.
#pragma once

#include <atomic>
#include <mutex>
#include <optional>

#include "platform/DateTime.h"

namespace vx {

class TimeSource {
 public:
  /// With a start date the clock is simulated.
  explicit TimeSource(std::optional<DateTime> simulatedStart);

  bool IsSimulated() const { return simulated_; }
  /// Seconds since the run began; never goes back. Any thread may ask.
  double Elapsed() const;
  DateTime Now() const;
  static DateTime MachineNow();

  /// Moves a simulated clock on.
  void Advance(double seconds);
  /// Sets a simulated calendar, as a player does in the phone's settings; `Elapsed` does not jump.
  void SetDate(DateTime now);

 private:
  const bool simulated_;
  std::atomic<double> simulatedElapsed_ = 0;
  mutable std::mutex dateMutex_;
  DateTime dateSet_;
  double dateSetAt_ = 0;
  double machineStart_;
};

}  // namespace vx
