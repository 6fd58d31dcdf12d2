/*
 * Checks date parsing, calendar arithmetic and the clock that tests move by hand. Expected values
 * are written out as dates, many at the edge of a month or year where a carry is needed.
 */
#include <gtest/gtest.h>

#include "platform/DateTime.h"
#include "platform/TimeSource.h"

namespace vx {
namespace {

constexpr const char* kPattern = "yyyy/MM/dd HH:mm:ss";

TEST(DateTime, ParsesOnlyWholeRealDates) {
  EXPECT_EQ(DateTime::Parse("2024/02/29 23:59:58", kPattern), DateTime(2024, 2, 29, 23, 59, 58));
  EXPECT_EQ(DateTime::Parse("01.02.2024", "dd.MM.yyyy"), DateTime(2024, 2, 1));
  // Every text here breaks one rule: 2023 has no 29 February, hours end at 23, each field needs
  // its full digits, and a trailing blank is too much.
  for (const char* text :
       {"", "2023/02/29 10:00:00", "2024/13/01 10:00:00", "2024/01/00 10:00:00", "0000/01/01 10:00:00",
        "2024/01/01 24:00:00", "2024/01/01 10:60:00", "2024/01/01 10:00:60", "2024-01-01 10:00:00",
        "2024/1/01 10:00:00", "2024/01/01 -1:00:00", "2024/01/01 10:00:00 "}) {
    EXPECT_FALSE(DateTime::Parse(text, kPattern)) << text;
  }
}

TEST(DateTime, FollowsTheCalendar) {
  EXPECT_EQ(DateTime().Format(kPattern), "0001/01/01 00:00:00");
  // Format cuts off a part of a second and does not round it up.
  EXPECT_EQ(DateTime(2026, 12, 31, 23, 59, 59).AddSeconds(0.9).Format(kPattern), "2026/12/31 23:59:59");
  EXPECT_EQ(DateTime(2026, 12, 31, 23, 59, 59).AddSeconds(1).Format(kPattern), "2027/01/01 00:00:00");
  EXPECT_EQ(DateTime(2024, 3, 1, 8).AddDays(-1).Date(), DateTime(2024, 2, 29));
  // The constructor carries month 13 into the next year, while Parse refuses it.
  EXPECT_EQ(DateTime(2026, 13, 1), DateTime(2027, 1, 1));
  EXPECT_EQ(DateTime(2027, 3, 7, 23).DayOfWeek(), 0);
  EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
  // A century is a leap year only if 400 divides it, so 2000 is and 2100 is not.
  EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2026, 12), 31);
}

TEST(TimeSource, SettingTheDateLeavesElapsedTimeAlone) {
  TimeSource time(DateTime(2027, 3, 5, 10));
  time.Advance(90);
  EXPECT_EQ(time.Now(), DateTime(2027, 3, 5, 10, 1, 30));
  time.SetDate(DateTime(2020, 1, 1));
  time.Advance(10);
  EXPECT_EQ(time.Now(), DateTime(2020, 1, 1, 0, 0, 10));
  // Elapsed adds up the advances alone, 90 and 10, although the date was set back by years in
  // between.
  EXPECT_EQ(time.Elapsed(), 100);
}

}  // namespace
}  // namespace vx
