/*
 * Draws the pool of words, one item per key, and hides the keys that are already gone.
 */
#include "riddle/sentence/StKeyParent.h"

namespace vx {

void StKeyParent::Init(const std::vector<std::string>& Keys, const std::vector<WordState>& keyState) {
  layout->SetSentenceItems(Keys);
  layout->InitKeyItems();
  layout->SetTypeKey();
  layout->InitGrid(true);
  for (int key = 0; key < layout->count; ++key) {
    // A click hands this index to AddAnswer, which looks up keylist and key_state with it.
    keyItems()[key]->key_index = key;
    if (keyState[key] == WordState::Free) continue;
    ShowWord(key, false);
    keyItems()[key]->backImg->object().SetActive(false);
  }
}

void StKeyParent::ShowWord(int key, bool shown) { keyItems().at(key)->colorImg->object().SetActive(shown); }

}  // namespace vx
