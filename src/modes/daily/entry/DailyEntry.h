// What the home scene's two ways into the daily challenge share: who gets one, and the level that unlocks it.
#pragma once

#include "modes/ModeEntry.h"

namespace vx {

class DailyEntry : public ModeEntry {
 public:
  static constexpr int limitLevel = 6;

  /// Hides the button from a player who is not to have it.
  void Init();

 protected:
  /// Whether this is the button of the daily-quiz group.
  virtual bool IsForQuizGroup() const = 0;
  virtual void Open() = 0;

 private:
  void OnCreated() override { Init(); }
  int UnlockLevel() const override { return limitLevel - 1; }
  bool HasLevelLeft() const override { return true; }
  std::string LockedNotice() const override { return TranslatedLockedNotice(); }
  void Enter() final;
};

}  // namespace vx
