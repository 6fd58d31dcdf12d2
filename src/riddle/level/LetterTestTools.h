// The tools of a letter mode's test panel. While they are in the scene, the Space key cheats too.
#pragma once

#include <functional>

#include "engine/ui/InputField.h"
#include "riddle/level/LetterMode.h"

namespace vx {

class LetterTestTools : public Component {
 public:
  LetterTestTools(LetterMode& mode, std::function<void(int level)> setLevel, std::function<int()> levelCount)
      : mode_(mode), setLevel_(std::move(setLevel)), levelCount_(std::move(levelCount)) {}

  Ref<InputField> input;  ///< a level number

  /// Solves the level and moves on; it stops at every fiftieth.
  void Cheat();
  void AddCoin100();
  void SkipToLevel();
  /// Starts or stops playing level after level.
  void Test();
  void ClearBonus_Test();
  void ClearSave() { mode_->ClearSave(); }

 private:
  void OnFrame(float dt) override;
  Routine testlevel();
  /// Also steps over a level that is not played on the letter board.
  void MoveOn();

  Ref<LetterMode> mode_;
  std::function<void(int)> setLevel_;
  std::function<int()> levelCount_;
  bool testing = false;
};

}  // namespace vx
