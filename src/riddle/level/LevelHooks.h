// What the level screens ask of the rest of the game.
#pragma once

#include <string>

#include "engine/Hook.h"

namespace vx {

struct LevelHooks {
  /// Advances today's missions of a type: "LevelPass", "Boost" or "Excellent".
  static inline Hook<void(const std::string& type)> triggerMission;
  /// While the day has no missions yet, draws them and shows their button.
  static inline Hook<void()> startMissions;

  static inline Hook<void()> openRatePrompt;
  static inline Hook<void()> addRankedLevel;
  static inline Hook<void()> addPictureTicket;
};

}  // namespace vx
