/*
 * Keeps a moment as a single count of seconds from midnight on January 1 of year 1. The
 * constructor turns calendar fields into that count, and the getters split it again through DayOf
 * and SecondOfDay. Parse and Format walk a pattern in which the known fields stand for numbers and
 * any other character for itself. Parse refuses values that are out of range, whereas the
 * constructor carries them over.
 */
#include "platform/DateTime.h"

#include <fmt/core.h>

#include <array>
#include <chrono>
#include <cmath>

namespace vx {
namespace {

namespace chrono = std::chrono;

constexpr double kSecondsPerDay = 86400;
constexpr chrono::sys_days kZeroDate = chrono::year(1) / 1 / 1;

/// The fields of a pattern, in the order of the constructor's parameters.
constexpr std::array<std::string_view, 6> kFields{"yyyy", "MM", "dd", "HH", "mm", "ss"};

// Case matters, as "MM" is the month and "mm" the minute. No value means that the pattern goes on
// with a literal character.
std::optional<std::size_t> FieldAtStartOf(std::string_view pattern) {
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    if (pattern.starts_with(kFields[i])) return i;
  }
  return std::nullopt;
}

chrono::sys_days DayOf(double seconds) {
  // Floor, not truncation, puts moments before the zero date in the right day: -1 second belongs
  // to day -1, not to day 0.
  return kZeroDate + chrono::days(static_cast<int>(std::floor(seconds / kSecondsPerDay)));
}

int SecondOfDay(double seconds) {
  // Stays within 0 to 86399 for negative counts too: -1 gives 86399. A fraction of a second is
  // dropped.
  return static_cast<int>(seconds - std::floor(seconds / kSecondsPerDay) * kSecondsPerDay);
}

int ToInt(unsigned value) { return static_cast<int>(value); }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // Counted from January 1, so that a month or a day past the end carries over.
  const chrono::sys_days firstOfMonth = chrono::year(year) / 1 / 1 + chrono::months(month - 1);
  // Day 1 adds nothing, hence the -1. Month 13 of 2023 becomes January 2024, and February 30, 2023
  // becomes March 2.
  const auto days = (firstOfMonth - kZeroDate).count() + day - 1;
  seconds_ = static_cast<double>(days) * kSecondsPerDay + hour * 3600.0 + minute * 60.0 + second;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
  // Every field is as wide as its letters.
  if (text.size() != pattern.size()) return std::nullopt;
  // Fields that the pattern lacks keep these values, so "HH:mm" alone gives a time on January 1 of
  // year 1.
  std::array values{1, 1, 1, 0, 0, 0};
  for (std::size_t at = 0; at < pattern.size();) {
    if (const auto field = FieldAtStartOf(pattern.substr(at))) {
      // Clears the default before the digits are added; from a default of 1, "07" would come out
      // as 107.
      int& value = values[*field] = 0;
      for (const char digit : text.substr(at, kFields[*field].size())) {
        // Signs and spaces are refused too, so a field must be padded with zeros.
        if (digit < '0' || digit > '9') return std::nullopt;
        value = value * 10 + (digit - '0');
        ++at;
      }
    } else {
      if (text[at] != pattern[at]) return std::nullopt;
      ++at;
    }
  }
  const auto [year, month, day, hour, minute, second] = values;
  // Must be checked before the constructor runs, since that would quietly turn February 30 into a
  // day in March.
  const bool isReal = year >= 1 && (chrono::year(year) / month / day).ok() && hour < 24 && minute < 60 && second < 60;
  if (!isReal) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

std::string DateTime::Format(std::string_view pattern) const {
  const std::array values{Year(), Month(), Day(), Hour(), Minute(), Second()};
  std::string text;
  for (std::size_t at = 0; at < pattern.size();) {
    if (const auto field = FieldAtStartOf(pattern.substr(at))) {
      // Pads with zeros to the field's width but never cuts: year 987 gives "0987", and year 10000
      // keeps its five digits.
      text += fmt::format("{:0{}}", values[*field], kFields[*field].size());
      at += kFields[*field].size();
    } else {
      text += pattern[at++];
    }
  }
  return text;
}

int DateTime::DaysInMonth(int year, int month) {
  // December works too, since month 13 carries over to January 1 of the next year, 31 days on.
  return static_cast<int>((DateTime(year, month + 1, 1) - DateTime(year, month, 1)).TotalDays());
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(seconds_)).year()); }
int DateTime::Month() const { return ToInt(unsigned{chrono::year_month_day(DayOf(seconds_)).month()}); }
int DateTime::Day() const { return ToInt(unsigned{chrono::year_month_day(DayOf(seconds_)).day()}); }
int DateTime::Hour() const { return SecondOfDay(seconds_) / 3600; }
// At 01:02:05 the second of the day is 3725; 3725 / 60 is 62 whole minutes, and 62 % 60 leaves 2.
int DateTime::Minute() const { return SecondOfDay(seconds_) / 60 % 60; }
int DateTime::Second() const { return SecondOfDay(seconds_) % 60; }
// Runs from 0 for Sunday to 6 for Saturday.
int DateTime::DayOfWeek() const { return ToInt(chrono::weekday(DayOf(seconds_)).c_encoding()); }
DateTime DateTime::Date() const { return {Year(), Month(), Day()}; }

DateTime DateTime::AddSeconds(double seconds) const {
  // Works on a copy, so this moment stays unchanged. Negative seconds go back in time.
  DateTime later = *this;
  later.seconds_ += seconds;
  return later;
}

}  // namespace vx
