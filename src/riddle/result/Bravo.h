// The banner that flashes Excellent, Great or Good over the board before the level-complete panel opens.
#pragma once

#include <array>
#include <string>

#include "engine/ui/Image.h"
#include "riddle/level/Grade.h"

namespace vx {

class Bravo : public Component {
 public:
  Ref<Image> t;  ///< the lettering

  // Each picks the picture.
  void SetBravo_With_GameControl(float usedtime) { Pick(GradeForTime(usedtime)); }
  /// By the clock of the level on screen, if any.
  void SetBravo_With_PictureMode();
  void SetBravo_With_SpecialTrivia(int wrongCount);

  /// Grows, stands for `delay` seconds, then sinks and fades.
  void ShowBravo(float delay);
  void onLanguageChanged(const std::string& language);

 private:
  void Pick(Grade grade);
  Routine Flash(float delay);

  std::array<Sprite, 3> titles;
};

}  // namespace vx
