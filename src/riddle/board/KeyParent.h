// The keyboard of the letter board: the level's keys, their order and their states.
#pragma once

#include <string>
#include <vector>

#include "riddle/board/BoardStyle.h"
#include "riddle/board/Keybtn.h"

namespace vx {

class KeyParent : public Component {
 public:
  enum class Order { Shuffled, AsGiven };

  static inline Ref<KeyParent> single;

  explicit KeyParent(const BoardStyle& style = kRiddleBoard) : style(style) {}

  const BoardStyle& style;
  float pitch = 0;
  Template keybtnPref;

  /// In key order. Keys beyond `keyList` are left from a longer level, and hidden.
  std::vector<Ref<Keybtn>> keybtnList;
  std::vector<std::string> keyList;
  std::vector<KeyState> key_active;

  /// Shuffles, except for the guided steps of the first level.
  static std::string RandomKey(const std::string& optionList);

  int count() const { return static_cast<int>(keyList.size()); }

  void Init(const std::string& optionList, Order order = Order::Shuffled);
  /// Pops the keys in, in pairs from both ends.
  void AppearAnim();
  void Reset();

  /// Gives key `i` back at once; its face follows after `delay`.
  void TakeOut(int i, float delay);
  /// Sends a free key with the current slot's right letter into it. False when there is none.
  bool SearchHint();
  /// Removes every key but one for each open slot. The slots must have given their letters back.
  void ClearFake();

  void WriteTo(BoardSave& record) const;
  void CoverBySaveObj(const BoardSave& record);

 private:
  void OnCreated() override { single = this; }

  bool delayAnim = true;  // no keyboard has popped in yet
};

}  // namespace vx
