/*
 * Sets up the lists of a letter board and judges whether a stored board can be resumed. Flaw first
 * has ListFlaw check lengths and ranges, then LetterFlaw follow each letter to its key. The order
 * matters, because LetterFlaw indexes the lists without checks of its own.
 */
#include "core/saves/BoardSave.h"

#include <algorithm>
#include <set>

#include "platform/Strings.h"

namespace vx {
namespace {

using Letters = std::vector<std::string>;

/// A slot that is filled from the start, without a key.
constexpr std::string_view kGivenLetter = "-";
constexpr const char* kWrongLength = "a list does not have the length of the answer or the keys";

Letters SlotsOf(const std::string& answer) { return strings::Characters(strings::Replaced(answer, " ", "")); }

// For the answer ICE TEA both 6 and 7 entries pass: 6 slots, or 7 characters with the blank.
bool HasOnePerSlot(const auto& list, const std::string& answer) {
  return list.size() == SlotsOf(answer).size() || std::ssize(list) == strings::Length(answer);
}

const char* ListFlaw(const BoardSave& board, const Letters& keys) {
  if (!HasOnePerSlot(board.answer_in, board.answer) || !HasOnePerSlot(board.index_from, board.answer) ||
      !HasOnePerSlot(board.hints, board.answer) || board.keys_active.size() != keys.size()) {
    return kWrongLength;
  }
  const auto isKey = [&](int index) { return index >= 0 && index < std::ssize(keys); };
  // An enum read from a file can hold a number that has no name, such as 5.
  const auto isState = [](KeyState state) { return state >= KeyState::Free && state <= KeyState::Removed; };
  if (!std::ranges::all_of(board.index_from, isKey) || !std::ranges::all_of(board.keys_active, isState) ||
      board.count < 0 || board.count > strings::Length(board.answer)) {
    return "a number is out of range";
  }
  return nullptr;
}

// Collects the letters that the unlocked slots still need, then checks that the keys in play can
// supply them. A locked slot must already be right, and its key is not counted as available.
const char* LetterFlaw(const BoardSave& board, const Letters& keys) {
  const Letters slots = SlotsOf(board.answer);
  std::multiset<std::string> needed;  // by the slots that are not locked
  std::set<int> returnable;           // the keys that a tap on a slot gives back
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    const std::string& letter = board.answer_in[slot];
    if (slots[slot] == kGivenLetter && (letter.empty() || letter == kGivenLetter)) continue;
    if (letter.empty()) {
      needed.insert(slots[slot]);
    } else if (board.hints[slot]) {
      if (letter != slots[slot]) return "a wrong letter is locked";
    } else {
      const int key = board.index_from[slot];
      // The insertion fails when another slot already claims the same key.
      if (keys[key] != letter || board.keys_active[key] != KeyState::Used || !returnable.insert(key).second) {
        return "a letter does not come from its key";
      }
      // The right letter is needed, not the one lying there, since the player can take that one
      // back.
      needed.insert(slots[slot]);
    }
  }
  for (int key = 0; key < std::ssize(keys); ++key) {
    const bool isInPlay = board.keys_active[key] == KeyState::Free || returnable.contains(key);
    // extract takes out a single copy, where erase would take all equal ones. For TOO with the
    // free keys T, O and X, one O stays needed, so the board is refused.
    if (isInPlay) needed.extract(keys[key]);
  }
  return needed.empty() ? nullptr : "the keys that are left cannot spell the answer";
}

}  // namespace

void BoardSave::SetAnswer(const std::string& text) {
  answer = text;
  const int length = strings::Length(answer);
  answer_in.assign(length, "");
  // Key 0 is a placeholder that counts only once the slot holds a letter, yet it must pass the
  // range check.
  index_from.assign(length, 0);
  hints.assign(length, false);
}

void BoardSave::SetKey(const std::string& letters) {
  keys = letters;
  keys_active.assign(strings::Length(keys), KeyState::Free);
}

const char* BoardSave::Flaw() const {
  const Letters letters = strings::Characters(keys);
  const char* flaw = ListFlaw(*this, letters);
  return flaw ? flaw : LetterFlaw(*this, letters);
}

// Hides the base method and is not virtual: called through a BoardSave, it would leave bonusState
// unsized. The same holds for Flaw.
void ConfigSave::SetAnswer(const std::string& text) {
  BoardSave::SetAnswer(text);
  bonusState.assign(hints.size(), false);
}

const char* ConfigSave::Flaw() const { return HasOnePerSlot(bonusState, answer) ? BoardSave::Flaw() : kWrongLength; }

}  // namespace vx
