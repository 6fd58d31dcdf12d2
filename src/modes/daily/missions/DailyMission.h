// The popup that lists the daily quiz's missions, and the counters through which the quiz advances them.
#pragma once

#include <vector>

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

  void InitItems();
  /// Rolls the windows that have ended.
  static void CheckUpdate();
  /// Whether a reward waits.
  bool CheckComplete() const;
  void Close();

 private:
  void OnCreated() override;
  void OnShown() override { InitItems(); }
};

}  // namespace vx
