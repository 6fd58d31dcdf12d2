// The facts of a month that its grid needs.
#pragma once

#include <string>

#include "platform/DateTime.h"

namespace vx {

struct DateManager {
  static int GetDaysInMonth(int year, int month) { return DateTime::DaysInMonth(year, month); }
  /// Sunday is 0.
  static int GetDayOfWeek(int year, int month, int day) { return DateTime(year, month, day).DayOfWeek(); }
  /// The key of its UI text; empty for a month that does not exist.
  static std::string GetNameOfMonth(int month);
};

}  // namespace vx
