// The answer slots of the letter board: which letter stands where, and which of them are right.
#pragma once

#include <string>
#include <vector>

#include "core/saves/BoardSave.h"
#include "riddle/board/BoardStyle.h"
#include "riddle/board/TapBonusController.h"
#include "riddle/board/Valuebtn.h"

namespace vx {

class ValueParent : public Component {
 public:
  static inline Ref<ValueParent> single;

  explicit ValueParent(const BoardStyle& style = kRiddleBoard) : style(style) {}

  const BoardStyle& style;
  Template valuebtnPref;
  Ref<TapBonusController> bonusCtrl;  ///< only in the riddle scene
  bool locksWords = false;            ///< a word typed right locks itself, as in the phrase mode

  // One entry for each character of the answer without its blanks.
  std::vector<Ref<Valuebtn>> valueList;
  std::vector<std::string> answer_true;
  std::vector<std::string> answer_In;  ///< "" for an empty slot and a given '-'
  std::vector<bool> book;              ///< filled
  std::vector<bool> flag;              ///< right

  int nowIndex = 0;          ///< the current slot: the first empty one
  bool iscompleted = false;  ///< solved

  int Length() const { return static_cast<int>(valueList.size()); }
  /// Of filled slots.
  int count() const;
  bool IsFull() const { return count() == Length(); }
  /// Whether the player may change the board.
  bool IsOpen() const { return open_ && !iscompleted; }
  bool TakesLetters() const { return IsOpen() && !IsFull(); }
  Valuebtn& CurrentSlot() const { return *valueList.at(nowIndex); }

  /// `answer` has a blank between two words.
  void Init(const std::string& answer);
  /// The level is over: the board counts as unsolved, yet takes no taps until the next `Init`.
  void Close();
  void Reset();

  void TakeInto(int from, const std::string& value);
  /// Empties slot `i` and gives key `from` back, whose face follows after `delay`.
  void OnClickLetter(int i, int from, float delay);
  /// Finds the current slot and underlines it.
  void ResetNowbtn();
  /// Brings `iscompleted` up to date.
  bool isCompleted();

  /// The green flash of a right answer (wancheng: complete).
  void WangChengAnim(float delay) { CallAfter(delay, &ValueParent::wanchengAnim); }
  /// The red flash of a wrong one (cuowu: mistake).
  void CuoWuAnim(float delay) { CallAfter(delay, &ValueParent::cuowuAnim); }
  /// Every slot back to its resting colour (huifu: restore).
  void huifuAnim();

  /// On a full board, makes room for a reveal by emptying the first wrong slot.
  void FreeWrongSlot(float keyDelay);
  /// Frees a key for the current slot by emptying a slot that wrongly holds its letter.
  void SearchHint();
  /// Locks the right letter into the current slot; it shows after `delay`.
  void GetHint(float delay);
  /// Gives back every letter that is not locked.
  void ClearFake();

  void WriteTo(BoardSave& record) const;
  void CoverBySaveObj(const BoardSave& config);

 private:
  void OnCreated() override { single = this; }

  void Fill(int i, const std::string& value);
  void TakeOut(int i);
  /// Locks the word around slot `now` if all of it is right.
  void isCompleted_SinglePhrase(int now);
  void wanchengAnim();
  void cuowuAnim();

  WordLengths words_;
  bool open_ = false;
};

}  // namespace vx
