// One letter of a solved answer, as the level-complete panel spells it out. Such a letter is a grapheme cluster, so
// that a Thai or Hindi mark stays on the tile of its letter.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"

namespace vx {

class Letter : public Component {
 public:
  struct Line {
    int lineLength = 0;  ///< letters
    int lineCount = 0;   ///< words
  };

  std::string value;
  int valuenum = -1;  ///< among the letters of all words
  int wordIndex = 0;
  Ref<Label> keyText;

  /// Takes the first grapheme cluster.
  void InitLetter(const std::string& text);
  /// Places it in one row of `valueLength` letters.
  void SetSTransform(float xpadding, int valueLength);
  /// Places it among the words `phase`, whose lines are centred.
  void SetTransform(float xpadding, float ypadding, const std::vector<std::string>& phase, int word);
  Vec2 GetPosition(const std::vector<std::string>& phase, float xpadding, float ypadding) const;
  /// Packs words into lines of ten letters, with half a letter between two words. A first word that is longer leaves
  /// the first line empty.
  static std::vector<Line> GetPosBase(const std::vector<std::string>& phase);

 private:
  void OnCreated() override { object().SetScale(0); }
};

}  // namespace vx
