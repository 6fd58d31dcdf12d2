// Deadlines, in local time.
#pragma once

#include "platform/DateTime.h"

namespace vx {

class DateCheck {
 public:
  static bool isDatePass(DateTime target) { return RestTime(target).seconds < 0; }
  static TimeSpan RestTime(DateTime target);

  // Each of these gives a midnight.
  static DateTime ConvertDayOfNextDays(DateTime time, int days) { return time.Date().AddDays(days); }
  /// The Monday of the next week. Weeks begin on Sunday, so from a Sunday that is eight days ahead.
  static DateTime ConvertDayOfNextWeek(DateTime time) { return ConvertDayOfNextDays(time, 8 - time.DayOfWeek()); }
  /// The first day of the next month.
  static DateTime ConvertDayOfNextMonth(DateTime time);
};

}  // namespace vx
