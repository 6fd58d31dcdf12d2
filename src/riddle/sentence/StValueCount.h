// The lanterns over a sentence: one for each of its words, lit as its slot is filled, blinking red or green at the end.
#pragma once

#include <vector>

#include "engine/ui/Grid.h"
#include "engine/ui/Image.h"
#include "riddle/sentence/SentenceLevelData.h"

namespace vx {

class StValueCount : public Component {
 public:
  Ref<Grid> row;  ///< holds the lanterns
  std::vector<Ref<Image>> lanterns;
  Ref<Image> background_green;
  Ref<Image> background_red;
  Sprite normal, empty, green, red;

  void SetFullCount(int count);
  void SetLanterns(const std::vector<AnswerType>& slots);
  void OnNormal();
  void OnWrong();
  void OnComplete();

 private:
  Routine WrongAnim();
  Routine CompleteAnim();
  /// Gives every lantern in use the sprite for the type of its slot.
  void Light(const Sprite& ifEmpty, const Sprite& ifFilled);
  /// Shows that background, or none.
  void Back(const Ref<Image>& background);

  std::vector<AnswerType> slots_;
};

}  // namespace vx
