/*
 * Passes the record's words and types on to the answer row and its lanterns.
 */
#include "riddle/sentence/StValueParent.h"

namespace vx {

void StValueParent::Init(const std::vector<std::string>& answer) {
  valueCount->SetFullCount(static_cast<int>(answer.size()));
  layout->InitValueItem();
}

void StValueParent::UpdateAnswer(const SentenceLevelData& levelData) {
  layout->SetSentenceItems(levelData.answers_Enter);
  // Needs as many items in the layout as the record has slots.
  for (int i = 0; i < layout->count; ++i) valueItems()[i]->SetAnswerType(levelData.answers_type[i]);
  layout->SetTypeValue();
  layout->InitGrid(true);
}

}  // namespace vx
