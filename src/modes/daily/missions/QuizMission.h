// The six standing missions of the daily quiz, and what is stored of each.
#pragma once

#include <array>
#include <string>

#include "platform/DateTime.h"

namespace vx {

struct QuizMission {
  enum class Counts { Answered, Correct };
  enum class Period { Daily, Weekly, Monthly };
  struct Reward {
    int coins = 0;
    // Quiz items: remove two options, change the question, answer rightly.
    int remove = 0;
    int change = 0;
    int right = 0;

    int Items() const { return remove + change + right; }
  };

  int index;
  Counts counts;
  Period period;
  int target;
  Reward reward;

  std::string TextKey() const { return "Text_DailyQuiz_Mission" + std::to_string(index + 1); }

  int Count() const;
  void CountOne() const;
  bool IsClaimed() const;
  void SetClaimed(bool claimed) const;

  DateTime WindowEnd() const;
  /// Stores the end of the day, week or month in which now lies.
  void OpenWindow() const;
  /// Opens a new window once the last has ended. Only a claimed mission starts over; any other keeps its count.
  void Roll() const;
};

inline constexpr std::array<QuizMission, 6> kQuizMissions = [] {
  using enum QuizMission::Counts;
  using enum QuizMission::Period;
  return std::array<QuizMission, 6>{{
      {0, Answered, Daily, 10, {.coins = 2, .change = 1}},
      {1, Answered, Weekly, 50, {.coins = 10, .remove = 1}},
      {2, Answered, Monthly, 200, {.coins = 40, .right = 1}},
      {3, Correct, Daily, 5, {.coins = 3}},
      {4, Correct, Weekly, 25, {.coins = 15}},
      {5, Correct, Monthly, 100, {.coins = 60}},
  }};
}();

}  // namespace vx
