// What passing a level of the main sequence sets off, whatever its form.
#pragma once

#include <string_view>

namespace vx {

class MainPass {
 public:
  static constexpr int kLevelsPerTicket = 15;
  static constexpr int kPhraseOpensAfter = 45;

  /// Only the newest level earns a bonus.
  static bool IsNewest(int level);
  /// Reports the pass and makes the next level current, unlocking it if it is new. `form` is the level record's.
  static void Count(int level, std::string_view form);
  /// Announces a mode that the newest level has just opened.
  static void PushUnlockRemind();
  /// Whether the cross-promotion shows before `nextLevel`: always early on, then for every third and later every fifth
  /// `counted`, which is the passed level for a riddle or sentence and the next one for a multiple-choice level.
  static bool IsPushDue(int nextLevel, int counted);
};

}  // namespace vx
