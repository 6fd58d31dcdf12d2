// Explains the first two phrase levels: a bubble talks about the picture, which is lifted above a dimming mask.
#pragma once

#include <string>

#include "riddle/guide/Tips.h"

namespace vx {

class PhraseGuide : public Component {
 public:
  static inline Ref<PhraseGuide> single;

  Ref<Tips> tips;
  Ref<Object> guidemask;
  Ref<Object> picture;
  Ref<Object> picParent;  ///< where the picture belongs

  /// Starts the level's guide, or hides this object when it has none.
  void BeginLevel(int level);
  void Guide1() { Begin(&PhraseGuide::GuidePart1); }
  void Guide2() { Begin(&PhraseGuide::GuidePart2); }

 private:
  void OnCreated() override { single = this; }

  void Begin(Routine (PhraseGuide::*part)());
  Routine GuidePart1();
  Routine GuidePart2();
  void ShowTip(std::string text);
  void LiftPicture();
  Routine WaitForAdvance();
  void Finish(std::string lastText, const char* doneKey);
  void Uncover();
};

}  // namespace vx
