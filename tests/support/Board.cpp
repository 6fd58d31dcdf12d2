/*
 * Turns the state of the letter board into taps. The functions read the keys from KeyParent and
 * the slots from ValueParent, and reach the game through Play::TapWhere. Solve and FillWrongly
 * wait for an open board first; the others expect one to be there.
 */
#include "support/Board.h"

#include <algorithm>

#include "platform/Strings.h"
#include "riddle/board/KeyParent.h"
#include "riddle/board/ValueParent.h"

namespace vx::board {

// Skips keys already used, so a letter that occurs twice in a word takes two different keys.
void TapKey(Play& game, const std::string& letter) {
  game.TapWhere("the key " + letter, [&](const ScreenItem& item) {
    const auto* key = item.object->Get<Keybtn>();
    return key && key->letter == letter && !key->isClicked();
  });
}

void TapSlot(Play& game, int slot) {
  game.TapWhere("slot " + std::to_string(slot), [&](const ScreenItem& item) {
    return item.object.Get() == &ValueParent::single->valueList.at(slot)->object();
  });
}

void Type(Play& game, const std::string& letters) {
  for (const std::string& letter : strings::Characters(letters)) TapKey(game, letter);
}

// Empties the slots that hold a wrong letter and keeps the right ones. It then types only for the
// empty slots, from left to right, because a tapped key fills the next empty slot.
void Solve(Play& game) {
  game.WaitUntil("a board to solve", [] { return ValueParent::single && ValueParent::single->IsOpen(); });
  const ValueParent& slots = *ValueParent::single;
  for (int i = 0; i < slots.Length(); ++i) {
    if (slots.book[i] && !slots.flag[i]) TapSlot(game, i);
  }
  for (int i = 0; i < slots.Length(); ++i) {
    if (!slots.book[i]) TapKey(game, slots.answer_true[i]);
  }
}

void FillWrongly(Play& game) {
  game.WaitUntil("a board to fill", [] { return ValueParent::single && ValueParent::single->IsOpen(); });
  const ValueParent& slots = *ValueParent::single;
  while (!slots.IsFull()) {
    // Read anew each time, since every tap uses up a key. The keys are sorted, so the last differs
    // from the first whenever two different letters are left: with A, C and T free and A wanted, T
    // is typed.
    const std::vector<std::string> keys = strings::Characters(FreeKeys());
    const bool firstIsRight = keys.front() == slots.answer_true[slots.nowIndex];
    Type(game, firstIsRight ? keys.back() : keys.front());
  }
}

std::string Slots() {
  std::string text;
  for (const auto& slot : ValueParent::single->valueList) {
    text += ValueParent::single->book[slot->valuenum] ? slot->keyText->text : "_";
  }
  return text;
}

std::string FreeKeys() {
  const KeyParent& keys = *KeyParent::single;
  std::vector<std::string> letters;
  for (int i = 0; i < keys.count(); ++i) {
    if (keys.key_active[i] == KeyState::Free) letters.push_back(keys.keyList[i]);
  }
  std::ranges::sort(letters);
  return strings::Join(letters);
}

}  // namespace vx::board
