/*
 * Looks up a month's text key in a table that counts from zero, so month 1 reads entry 0; a number
 * outside 1 to 12 is logged before the empty key is returned.
 */
#include "modes/daily/calendar/DateManager.h"

#include "platform/Log.h"

namespace vx {

std::string DateManager::GetNameOfMonth(int month) {
  static constexpr const char* kKeys[]{"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                       "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
  if (month >= 1 && month <= std::ssize(kKeys)) return kKeys[month - 1];
  Log::Info("Month is wrong");
  return "";
}

}  // namespace vx
