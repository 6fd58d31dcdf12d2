// One word box: a key of the pool, a word of the answer row, or a word of the solved sentence.
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "riddle/sentence/SentenceLevelData.h"

namespace vx {

class SentenceItem : public Component {
 public:
  static constexpr const char* keyType = "Key";
  static constexpr const char* valueType = "Value";

  Ref<Label> vText;
  Ref<Image> colorImg;  ///< the word's face
  Ref<Image> backImg;   ///< the placeholder behind a key
  Sprite normalImg, greenImg, redImg;
  // Sizes at the font size of the width tables; the box grows and shrinks with its font.
  float height = 115;
  float extend_x = 50;  ///< added to the text's width
  float offsize = 0;    ///< how much larger the placeholder is

  std::string type;
  std::string value;
  int value_index = -1;  ///< its place in its layout
  int key_index = -1;
  float sizeX = 0;  ///< its width in the layout; 0 without a word

  void SetValue(const std::string& svalue);
  void SetAnswerType(AnswerType answerType) {
    colorImg->sprite = answerType == AnswerType::Hint ? greenImg : normalImg;
  }
  void OnWrong() { colorImg->sprite = redImg; }
  /// Tells the listeners of its layout.
  void OnClick();
};

}  // namespace vx
