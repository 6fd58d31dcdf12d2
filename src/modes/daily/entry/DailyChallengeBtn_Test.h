// The home scene's button for the daily-quiz group, which has no calendar: it leads straight to the quiz.
#pragma once

#include "modes/daily/entry/DailyEntry.h"
#include "shell/transition/CutAnim.h"

namespace vx {

class DailyChallengeBtn_Test : public DailyEntry {
 private:
  bool IsForQuizGroup() const override { return true; }
  void Open() override { CutAnim::single->LoadScene_DailyTrivia(); }
};

}  // namespace vx
