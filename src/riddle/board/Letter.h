// One letter of a solved answer, as the level-complete panel spells it out.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "riddle/board/BoardLayout.h"

namespace vx {

class Letter : public Component {
 public:
  std::string value;
  int valuenum = -1;  ///< among the letters of all words
  int wordIndex = 0;
  Ref<Label> keyText;

  /// Takes the first character.
  void InitLetter(const std::string& text);
  /// Places it in one row of `valueLength` letters.
  void SetSTransform(float xpadding, int valueLength);
  /// Places it among the words `phase`, on one or two lines.
  void SetTransform(float xpadding, float ypadding, const std::vector<std::string>& phase, const std::string& answer,
                    int word);
  Vec2 GetPosition(const std::vector<std::string>& phase, const std::string& answer, float xpadding, float ypadding);

 private:
  void OnCreated() override { object().SetScale(0); }
  /// Packs the words and finds the middle word of this letter's line. Returns that line.
  int GetPosBase(const std::vector<std::string>& phase);

  WordLines lines_;
  int midIndex = 0;
};

}  // namespace vx
