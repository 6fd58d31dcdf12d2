/*
 * Finds the first tappable item that the running level's own data calls right. IsRight sorts an
 * item by what it belongs to, an answer option, a sentence word or else a letter tile, and each
 * check reads the level's current state. The choice therefore holds for one tap and has to be made
 * anew after it.
 */
#include "endure/Answers.h"

#include <algorithm>

#include "modes/trivia/QuizMode.h"
#include "riddle/board/Keybtn.h"
#include "riddle/board/ValueParent.h"
#include "riddle/choice/SpecialTriviaCtrl.h"
#include "riddle/sentence/SentenceModeCtrl.h"

namespace vx {
namespace {

bool IsRightOption(const OptionButton& option) {
  // While a quiz is the current mode its verdict is final, and the special trivia level is not
  // asked.
  if (const auto* quiz = dynamic_cast<const QuizMode*>(LiveMode::current.Get())) return quiz->isOptionRight(option);
  const Ref<SpecialTriviaCtrl> level = SpecialTriviaCtrl::single;
  return level && level->TakesChoices() && level->isOptionRight(option);
}

bool IsRightWord(const SentenceItem& word) {
  const SentenceModeCtrl& level = *SentenceModeCtrl::single;
  const bool isKey = word.type == SentenceItem::keyType;
  // A key is compared with the slot to be filled next, a placed word with the slot it sits in. If
  // the answer there is "is", a key "is" should be tapped, but a placed "is" gives true == false
  // and is left alone.
  const int slot = isKey ? level.targetIdx : word.value_index;
  // A placed word is to be tapped when it is wrong.
  return slot >= 0 && slot < std::ssize(level.answer) && (word.value == level.answer[slot]) == isKey;
}

bool IsRightTile(const Object& tile) {
  const Ref<ValueParent> slots = ValueParent::single;
  if (!slots || !slots->IsOpen()) return false;
  if (const auto* slot = tile.Get<Valuebtn>()) {
    // The length is checked first because it guards the two lookups after it.
    return slot->valuenum < slots->Length() && slots->book[slot->valuenum] && !slots->flag[slot->valuenum];
  }
  const auto* key = tile.Get<Keybtn>();
  return key && !slots->IsFull() && !key->isClicked() && key->letter == slots->answer_true[slots->nowIndex];
}

bool IsRight(const ScreenItem& item) {
  if (const auto* option = item.object->GetInParents<OptionButton>()) return IsRightOption(*option);
  if (const auto* word = item.object->GetInParents<SentenceItem>()) return IsRightWord(*word);
  return IsRightTile(*item.object);
}

}  // namespace

const ScreenItem* RightTap(std::span<const ScreenItem> tappables) {
  const auto right = std::ranges::find_if(tappables, IsRight);
  return right == tappables.end() ? nullptr : &*right;
}

}  // namespace vx
