// The run-long keeper of the day's six missions: draws and stores them, counts what the player does, and announces
// each one that is completed.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engagement/missions/Mission.h"
#include "engine/scene/Object.h"
#include "platform/RunLocal.h"

namespace vx {

class MissionControl : public Component {
 public:
  /// Missions begin once this level is unlocked.
  static constexpr int kFirstLevel = 5;
  static constexpr int mission_num = 6;
  static constexpr int max_Activity = 100;
  // The activity that each chest needs, and its coins.
  static constexpr std::array<int, 3> reward_points{30, 70, 100};
  static constexpr std::array<int, 3> reward{5, 10, 20};

  static inline Ref<MissionControl> single;
  /// Empty until the missions start; it then keeps its members for the rest of the run.
  static inline RunLocal<std::vector<Mission>> mission_list;
  static inline RunLocal<int> now_Activity;
  /// Where the current scene shows toasts.
  static inline Ref<Object> maincanvas;

  Template toast;  ///< with a TopToast

  /// Starts the missions, once in a run. Without all their definitions they stay off.
  void Check();
  /// One event of the type "LevelPass", "Boost", "Excellent" or "WatchAds"; or "TimeSpan" with the minutes played.
  /// Safe at any time.
  static void TriggerMission(const std::string& type, int minutes = 0);
  /// Claims a complete mission.
  static void GetActivity(Mission& mission);
  static void SaveMission();
  /// The present texts of the mission with this English text, if there still is one.
  std::optional<Explain> GetUpdatadExplain(const std::string& englishExp) const;

  void PushOneToast(const Mission& mission, float life);
  void PushToasts(std::vector<Mission> missions) { StartRoutine(&MissionControl::ShowInTurn, std::move(missions)); }

  // Whether chest 1, 2 or 3 was opened today.
  static void SetActivityBoxState(int index, int state);
  static int GetActivityBoxState(int index);
  // Whether advert box 0, 1 or 2 is still on offer.
  static void SetActivityADBoxState(int index, bool state);
  static bool GetActivityADBoxState(int index);
  static bool HasActivityADBoxState(int index);

 private:
  void OnCreated() override;

  bool ReadAllExplain();
  /// Stores the present as the start of the mission day when it answers true.
  static bool isDayPass();
  void BeginDay();
  static void ResetByDaypass();
  void InitMission();
  bool ReadMission();
  Routine CountPlayTime();

  void MissionComplete();
  void PushMissionToast(std::vector<Mission> toast_list);
  Routine ShowInTurn(std::vector<Mission> missions);

  std::array<std::vector<Mission>, Mission::kTiers> definitions_;
  std::map<std::string, Explain> ExplainDic;
  bool checked_ = false;
};

}  // namespace vx
