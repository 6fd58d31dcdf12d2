// The state of a half-played letter board, and the records in which the three kinds of board keep it.
#pragma once

#include <string>
#include <vector>

namespace vx {

/// The numbers are stored.
enum class KeyState { Free = 0, Used = 1, Removed = 2 };

/// A slot is a character of the answer without its blanks. The per-slot lists may be as long as the answer with its
/// blanks; the surplus entries at their end mean nothing.
struct BoardSave {
  std::string answer;
  std::string keys;                    ///< in the order in which they lie on the keyboard
  std::vector<std::string> answer_in;  ///< per slot: its letter, or ""
  std::vector<int> index_from;         ///< per slot: the key that filled it
  std::vector<KeyState> keys_active;   ///< per key
  std::vector<bool> hints;             ///< per slot: it is locked
  int count = 0;                       ///< of filled slots
  bool delebtn_state = false;          ///< the remove-letters booster was used
  bool isDeleted = false;
  std::string savepath;

  /// Also empties every slot.
  void SetAnswer(const std::string& text);
  /// Also frees every key.
  void SetKey(const std::string& letters);
  void SetFrom(int slot, int key) { index_from.at(slot) = key; }
  void SetKeyactive(int key, KeyState state) { keys_active.at(key) = state; }
  void SetHint(int slot, bool isHint) { hints.at(slot) = isHint; }
  void SetCount(int filled) { count = filled; }
  void SetWordIn(std::vector<std::string> letters) { answer_in = std::move(letters); }
  void SetHintBtnState(bool used) { delebtn_state = used; }

  /// Why no board could have come to this state; null when one can be rebuilt from it and played to its end.
  const char* Flaw() const;
};

/// Of a riddle level.
struct ConfigSave : BoardSave {
  std::vector<bool> bonusState;  ///< per slot: it carries a tap-bonus coin

  void SetAnswer(const std::string& text);
  void SetBonusState(std::vector<bool> marks) { bonusState = std::move(marks); }
  const char* Flaw() const;
};

struct EmojiConfigSave : BoardSave {
  int questCount = 0;
  bool left_showed = false;  ///< the side word was bought
  bool right_showed = false;

  void SetLeftShowed(bool shown) { left_showed = shown; }
  void SetRightShowed(bool shown) { right_showed = shown; }
};

/// Of a picture or phrase level.
struct PicConfigSave : BoardSave {
  int questCount = 0;  ///< levels passed since the scene was entered
};

}  // namespace vx
