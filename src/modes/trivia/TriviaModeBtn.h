// The home scene's way into the trivia mode, for the players of its experiment group.
#pragma once

#include "modes/ModeEntry.h"

namespace vx {

class TriviaModeBtn : public ModeEntry {
 private:
  void OnCreated() override;
  int UnlockLevel() const override { return 5; }
  bool HasLevelLeft() const override { return true; }
  std::string LockedNotice() const override { return TranslatedLockedNotice(); }
  void Enter() override;
};

}  // namespace vx
