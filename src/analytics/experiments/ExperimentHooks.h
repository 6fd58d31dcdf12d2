// The moments at which the game consults its switches: one call each, which runs them in their fixed order.
#pragma once

#include <string>

#include "engine/Hook.h"

namespace vx {

struct Experiment;

class ExperimentHooks {
 public:
  /// The daily challenge's own report of a passed main level.
  static inline Hook<void(int level)> dailyChallengePass;

  /// Draws a new player into at most one experiment.
  static void InitTest();
  /// The experiment that a roll from 0 to 99 joins in this language, or null.
  static const Experiment* DrawnBy(const std::string& language, int roll);
  /// The name of the file that holds this player's main levels in the language.
  static std::string LevelFileName(const std::string& language);

  static void OnVideoAds();
  static void OnFullAds();
  static void OnRiddlePass(int level);
  static void OnMultipleChoicePass(int level);
  /// The retention reports, on the first visit of a day.
  static void OnNewLoginDay();
};

}  // namespace vx
