// What the home scene's two ways into the daily challenge share: who gets one, and the level that unlocks it.
#pragma once

#include "shell/widgets/HintObject.h"

namespace vx {

class DailyEntry : public Component {
 public:
  static constexpr int limitLevel = 6;

  Ref<HintObject> hintObj;

  /// Hides the button from a player who is not to have it.
  void Init();
  void OnClick();

 protected:
  static bool IsUnlocked();
  /// Whether this is the button of the daily-quiz group.
  virtual bool IsForQuizGroup() const = 0;
  virtual void Enter() = 0;

 private:
  void OnCreated() override { Init(); }
};

}  // namespace vx
