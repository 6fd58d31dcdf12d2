// The home scene's button to the calendar. It wears a dot while today is unplayed or a month chest waits.
#pragma once

#include "modes/daily/entry/DailyEntry.h"

namespace vx {

class ChallengeBtn : public DailyEntry {
 public:
  Ref<Object> hotPoint;

  void SetHotPoint();
  void OpenDailyChallenge();

 private:
  void OnStarted() override;
  bool IsForQuizGroup() const override { return false; }
  void Open() override;
};

}  // namespace vx
