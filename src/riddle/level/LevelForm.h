// A view of the riddle scene other than the letter board. While its level is up, GameControl passes it the boosters
// and the questions that are put to the live mode.
#pragma once

#include "core/levels/LevelRecord.h"
#include "shell/LiveMode.h"

namespace vx {

class LevelForm : public LiveMode {
 public:
  /// Its view has just been shown.
  virtual void Begin(const LevelRecord& record) = 0;
  /// The clear button.
  virtual void Reset() {}
  virtual bool CanReset() const { return false; }
};

}  // namespace vx
