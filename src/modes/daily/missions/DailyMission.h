// The popup that lists the daily quiz's missions, and the counters through which the quiz advances them.
#pragma once

#include <vector>

#include "modes/daily/missions/QuizMission.h"
#include "shell/popups/Popup.h"

namespace vx {

class DailyMissionItem;

class DailyMission : public Popup<DailyMission, PopupId::DailyMission> {
 public:
  std::vector<Ref<DailyMissionItem>> items;  ///< one row for each of kQuizMissions

  // Each counts one answer for the day, the week and the month.
  static void AddAnsweredCount();
  static void AddCorrectCount();
  static bool GetRewardState(int index);
  static void SetRewardState(int index, bool state);

  // Each mission by name: its count, the end of its window, and the opening of a new one.
  static int answered_daily() { return Of(Answered, Daily).Count(); }
  static int answered_weekly() { return Of(Answered, Weekly).Count(); }
  static int answered_monthly() { return Of(Answered, Monthly).Count(); }
  static int correct_daily() { return Of(Correct, Daily).Count(); }
  static int correct_weekly() { return Of(Correct, Weekly).Count(); }
  static int correct_monthly() { return Of(Correct, Monthly).Count(); }
  static DateTime GetAnsweredMissionCheckDate_Daily() { return Of(Answered, Daily).WindowEnd(); }
  static DateTime GetAnsweredMissionCheckDate_Weekly() { return Of(Answered, Weekly).WindowEnd(); }
  static DateTime GetAnsweredMissionCheckDate_Monthly() { return Of(Answered, Monthly).WindowEnd(); }
  static DateTime GetCorrectMissionCheckDate_Daily() { return Of(Correct, Daily).WindowEnd(); }
  static DateTime GetCorrectMissionCheckDate_Weekly() { return Of(Correct, Weekly).WindowEnd(); }
  static DateTime GetCorrectMissionCheckDate_Monthly() { return Of(Correct, Monthly).WindowEnd(); }
  static void UpdateCheckDate_DailyAnswered() { Of(Answered, Daily).OpenWindow(); }
  static void UpdateCheckDate_WeeklyAnswered() { Of(Answered, Weekly).OpenWindow(); }
  static void UpdateCheckDate_MonthlyAnswered() { Of(Answered, Monthly).OpenWindow(); }
  static void UpdateCheckDate_DailyCorrect() { Of(Correct, Daily).OpenWindow(); }
  static void UpdateCheckDate_WeeklyCorrect() { Of(Correct, Weekly).OpenWindow(); }
  static void UpdateCheckDate_MonthlyCorrect() { Of(Correct, Monthly).OpenWindow(); }

  void InitItems();
  /// Rolls the windows that have ended.
  static void CheckUpdate();
  static void CheckRewardDate_Daily() { Roll(Daily); }
  static void CheckRewardDate_Weekly() { Roll(Weekly); }
  static void CheckRewardDate_Monthly() { Roll(Monthly); }
  /// Whether a reward waits.
  bool CheckComplete() const;
  void Close();
  /// Closes it too: only the entry button opens the popup.
  void Open() { Close(); }

 private:
  using enum QuizMission::Counts;
  using enum QuizMission::Period;

  static const QuizMission& Of(QuizMission::Counts counts, QuizMission::Period period);
  static void Roll(QuizMission::Period period);

  void OnCreated() override;
  void OnShown() override { InitItems(); }
};

}  // namespace vx
