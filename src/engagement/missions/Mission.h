// One daily mission and how far the player has come with it. Definitions and saved missions share its JSON form.
#pragma once

#include <optional>
#include <string>

#include "engagement/missions/Explain.h"

namespace vx {

struct Mission {
  static constexpr int kTiers = 3;

  std::string mission_name = "MISSION_NAME";
  Explain explain;
  std::string type = "LevelPass";  ///< the trigger that it counts
  int level = 1;                   ///< its tier
  int reward = 20;                 ///< in activity points
  int target_progress = 5;
  int now_progress = 0;
  bool isComplete = false;
  bool isDone = false;  ///< claimed

  /// Nothing for a text that is no mission, or whose numbers are out of range.
  static std::optional<Mission> Parse(const std::string& json);
  static void Save(const Mission& instance, const std::string& path);

  bool Complete() const { return now_progress >= target_progress; }
  bool IsClaimable() const { return isComplete && !isDone; }
  void SetProgress(int prog) { now_progress = isComplete || isDone ? target_progress : prog; }
  void AddProgress(int count);
  void AddProgress(bool excellent) { AddProgress(excellent ? 1 : 0); }
};

}  // namespace vx
