// Spells the solved answer out on the level-complete panel, one falling letter after another. A letter here is what a
// reader sees as one, a grapheme cluster, where the board's keys hold one code point each.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace vx {

class Letter;

/// Its object's height bounds that of the answer.
class AnswerLetters : public Component {
 public:
  Template keybtnpref;  ///< a tile with a Letter
  Template star;        ///< the effect of a letter that lands

  /// Makes the letters of `phase`, still hidden. A blank within one of its words is a gap too.
  void Build(const std::vector<std::string>& phase);
  /// The same in a single row without gaps.
  void BuildRow(const std::vector<std::string>& phase);
  Routine Reveal();
  void ResetWord();

 private:
  Letter& NewLetter(const std::string& character);
  void Land(const Ref<Letter>& letter);

  std::vector<Ref<Letter>> letters_;
};

}  // namespace vx
