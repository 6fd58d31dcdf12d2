// A date and time of day as the device's clock shows it, without a time zone.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

struct TimeSpan {
  double seconds = 0;

  double TotalDays() const { return seconds / 86400; }
  auto operator<=>(const TimeSpan&) const = default;
};

class DateTime {
 public:
  /// The zero date: January 1 of year 1, 00:00:00.
  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  /// Patterns use yyyy, MM, dd, HH, mm and ss; any other character stands for itself. The whole text must match
  /// and name a real date.
  static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);
  std::string Format(std::string_view pattern) const;

  static int DaysInMonth(int year, int month);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  /// Sunday is 0.
  int DayOfWeek() const;
  /// Midnight at the start of this day.
  DateTime Date() const;

  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(int days) const { return AddSeconds(days * 86400.0); }
  TimeSpan operator-(const DateTime& other) const { return {seconds_ - other.seconds_}; }
  auto operator<=>(const DateTime&) const = default;

 private:
  double seconds_ = 0;  // since the zero date
};

}  // namespace vx
