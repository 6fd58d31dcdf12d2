// The day that the calendar has selected, the stars of every day, and the month's chests. This is all that the calendar
// and the daily scene share.
#pragma once

#include "platform/RunLocal.h"

namespace vx {

class DailyHistory {
 public:
  static constexpr int kMaxStars = 3;
  static constexpr int kNotPlayed = -1;

  // As of the last time the home scene loaded.
  static inline RunLocal<int> year;
  static inline RunLocal<int> month;
  static inline RunLocal<int> nowday;
  /// The selected day, which "today" means below.
  static inline RunLocal<int> day;

  static int GetHistoryWithDate(int year, int month, int day);
  static int GetHistoryToday() { return GetHistoryWithDate(year, month, day); }
  /// Logs and refuses a number of stars that no run can win; answers whether it was stored.
  static bool SetHistoryWithDate(int point, int year, int month, int day);
  static void SetHistoryToday(int point);
  /// A run of the selected day has started: the day counts as played from here on, however the run ends, so its free
  /// run cannot be had again by leaving before the result.
  static void SpendFreeRun();
  /// Stores a run's stars for the selected day, unless the day holds more.
  static void KeepBest(int point);

  // A month chest has no state until it is reached; then it is true until it is collected.
  static bool HasBoxState(int index);
  static bool GetBoxState(int index);
  static void SetBoxState(int index, bool state);
  // Its advert chest has none until it is used, and is false from then on.
  static bool HasADBoxState(int index);
  static bool GetADBoxState(int index);
  static void SetADBoxState(int index, bool state);
};

}  // namespace vx
