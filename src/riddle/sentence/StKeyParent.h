// The pool of words from which a sentence is built.
#pragma once

#include "riddle/sentence/SentenceLayout.h"
#include "riddle/sentence/SentenceLevelData.h"

namespace vx {

class StKeyParent : public Component {
 public:
  Ref<SentenceLayout> layout;

  const std::vector<Ref<SentenceItem>>& keyItems() const { return layout->items; }

  /// The keys that are gone leave no placeholder.
  void Init(const std::vector<std::string>& Keys, const std::vector<WordState>& keyState);
  /// Without its word, a key leaves its placeholder.
  void ShowWord(int key, bool shown);
};

}  // namespace vx
