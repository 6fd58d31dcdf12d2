/*
 * Measures the time left to a deadline and finds the start of the next month.
 */
#include "core/state/DateCheck.h"

#include "platform/Platform.h"

namespace vx {

// Negative once the target has passed, which isDatePass relies on.
TimeSpan DateCheck::RestTime(DateTime target) { return target - Platform::Get().time.Now(); }

// From 30 January that is 31 - 30 + 1 = 2 days, hence 1 February.
DateTime DateCheck::ConvertDayOfNextMonth(DateTime time) {
  return ConvertDayOfNextDays(time, DateTime::DaysInMonth(time.Year(), time.Month()) - time.Day() + 1);
}

}  // namespace vx
