// The answer row of a sentence level, with its lanterns.
#pragma once

#include "riddle/sentence/SentenceLayout.h"
#include "riddle/sentence/StValueCount.h"

namespace vx {

class StValueParent : public Component {
 public:
  Ref<SentenceLayout> layout;
  Ref<StValueCount> valueCount;

  const std::vector<Ref<SentenceItem>>& valueItems() const { return layout->items; }

  void Init(const std::vector<std::string>& answer);
  /// Shows the record's words.
  void UpdateAnswer(const SentenceLevelData& levelData);

  void UpdateEnterCount(const SentenceLevelData& levelData) { valueCount->SetLanterns(levelData.answers_type); }
  void NormalAnim() { valueCount->OnNormal(); }
  void WrongAnim() { valueCount->OnWrong(); }
  void CompleteAnim() { valueCount->OnComplete(); }
};

}  // namespace vx
