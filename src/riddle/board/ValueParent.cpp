/*
 * Keeps the answer, the letters put in and their marks in arrays that share one index, the slot
 * number. Letters enter through `Fill` and leave through `TakeOut`, which keep `answer_In`, `book`
 * and `flag` in step; a given '-' is marked in `Init` instead. Neither step moves `nowIndex`, so
 * after a letter has been taken in or revealed, `ResetNowbtn` has to run before the next one.
 */
#include "riddle/board/ValueParent.h"

#include <algorithm>

#include "core/device/AudioManager.h"
#include "platform/Log.h"
#include "platform/Strings.h"
#include "riddle/board/KeyParent.h"

namespace vx {

int ValueParent::count() const { return static_cast<int>(std::ranges::count(book, true)); }

void ValueParent::Init(const std::string& answer) {
  Reset();
  const std::vector<std::string> words = strings::Split(answer, ' ');
  // For "AB CDE" the word lengths are 2 and 3, and `answer_true` has five entries, none for the
  // blank.
  words_ = LengthsOf(words);
  answer_true = strings::Characters(strings::Join(words));
  answer_In.resize(answer_true.size());
  book.resize(answer_true.size());
  flag.resize(answer_true.size());
  open_ = true;

  for (const SlotPlace& place : style.placeSlots(words_)) {
    // The length before the new slot is added is that slot's number.
    const int i = Length();
    Valuebtn& slot = *valueList.emplace_back(object().Spawn<Valuebtn>(valuebtnPref));
    slot.Init(i, {style.Directed(place.position), place.scale});
    slot.PopIn(style.slotStagger * i);
    // `answer_In` stays empty here, yet both marks are set, so that the '-' counts towards a full
    // and a right board.
    if (style.fillsHyphens && answer_true[i] == "-") {
      slot.SetHyphen();
      book[i] = flag[i] = true;
    }
  }
  // Has to follow the loop: once the hyphens are marked and locked, neither the current slot nor a
  // bonus can fall on one.
  ResetNowbtn();
  if (bonusCtrl && TapBonusController::IsDue()) bonusCtrl->InitBonus(Length());
}

void ValueParent::Close() { open_ = iscompleted = false; }

void ValueParent::Reset() {
  Close();
  // A flash still waiting here would otherwise colour the slots of the next answer.
  CancelCalls();
  for (const auto& slot : std::exchange(valueList, {})) slot->Reset(true);
  answer_true.clear();
  answer_In.clear();
  book.clear();
  flag.clear();
  nowIndex = 0;
}

void ValueParent::Fill(int i, const std::string& value) {
  answer_In[i] = value;
  book[i] = true;
  flag[i] = value == answer_true[i];
  valueList[i]->SetValue(value);
}

// Needs an empty current slot. `Fill` goes first because the bonus check reads `flag`, and
// `SetFrom` precedes the word check, which removes keys by that number.
void ValueParent::TakeInto(int from, const std::string& value) {
  Valuebtn& slot = CurrentSlot();
  Fill(nowIndex, value);
  slot.SetFrom(from);
  slot.LargenAnim(0, Valuebtn::kFaceTime);
  slot.CheckBonus();
  if (locksWords) isCompleted_SinglePhrase(nowIndex);
}

void ValueParent::isCompleted_SinglePhrase(int now) {
  Log::Info("CheckPhrase");
  int first = 0;
  // With words of 3 and 4 letters and `now` at 4, `first` moves from 0 to 3 and stops, as 3 + 4 is
  // beyond 4: the word is slots 3 to 6.
  auto word = words_.begin();
  while (first + *word <= now) first += *word++;
  if (std::count(flag.begin() + first, flag.begin() + first + *word, true) < *word) return;

  for (int i = first; i < first + *word; ++i) {
    Valuebtn& slot = *valueList[i];
    // A reveal leaves `from` as it was, so a locked slot's number need not name the key of its
    // letter.
    if (!slot.isHint) KeyParent::single->keybtnList[slot.from]->DeleteSelf_scale();
    slot.SetHint(0);
  }
}

// The slot's `from` survives, and callers still read it afterwards to free the key.
void ValueParent::TakeOut(int i) {
  Log::Info("TakeOut {}", answer_In[i]);
  answer_In[i].clear();
  book[i] = flag[i] = false;
  valueList[i]->MinifyAnim(0, Valuebtn::kFaceTime);
  CancelCalls();  // a flash that has not begun is about an answer that no longer stands
  huifuAnim();
}

void ValueParent::OnClickLetter(int i, int from, float delay) {
  TakeOut(i);
  KeyParent::single->TakeOut(from, delay);
  ResetNowbtn();
}

void ValueParent::ResetNowbtn() {
  const int firstEmpty = static_cast<int>(std::ranges::find(book, false) - book.begin());
  // On a full board `nowIndex` keeps its old value, and no slot is underlined.
  if (firstEmpty < Length()) nowIndex = firstEmpty;
  for (const auto& slot : valueList) slot->Setlight(slot->valuenum == firstEmpty);
}

bool ValueParent::isCompleted() {
  // A damaged level can deal a board without slots, which no answer completes.
  return iscompleted = open_ && Length() > 0 && std::ranges::count(flag, true) == Length();
}

void ValueParent::wanchengAnim() {
  for (const auto& slot : valueList) slot->ChangeColor(SlotColor::Green, true);
}

void ValueParent::cuowuAnim() {
  AudioManager::PlaySound(AudioManager::fail);
  for (const auto& slot : valueList) slot->ChangeColor(SlotColor::Red, true);
}

void ValueParent::huifuAnim() {
  for (const auto& slot : valueList) slot->ChangeColor(slot->isHint ? SlotColor::Green : SlotColor::Normal, false);
}

// With flags right, wrong, right, wrong on a full board, slot 1 is emptied and slot 3 keeps its
// letter. A board with room, or one that is all right, is left alone.
void ValueParent::FreeWrongSlot(float keyDelay) {
  const int wrong = static_cast<int>(std::ranges::find(flag, false) - flag.begin());
  if (!IsFull() || wrong == Length()) return;
  Log::Info("take out {}", wrong);
  OnClickLetter(wrong, valueList[wrong]->from, keyDelay);
}

void ValueParent::SearchHint() {
  if (IsFull()) return;
  for (int i = 0; i < Length(); ++i) {
    // For the answer "CAT" with an A in slot 0 and slot 1 current, slot 0 is emptied, as it holds
    // the A that slot 1 needs. An A that stands right elsewhere is never taken.
    if (flag[i] || answer_In[i] != answer_true[nowIndex]) continue;
    Log::Info("{} {} {} {}", i, nowIndex, answer_In[i], answer_true[i]);
    TakeOut(i);
    KeyParent::single->TakeOut(valueList[i]->from, 0);
    return;
  }
}

void ValueParent::GetHint(float delay) {
  if (IsFull()) return;
  Valuebtn& slot = CurrentSlot();
  // Has to come before `Fill`: `SetHint` flashes only while the board is not full, so the reveal
  // of the last letter would lose its flash.
  slot.SetHint(delay);
  Fill(nowIndex, answer_true[nowIndex]);
  slot.CheckBonus();
}

// Right letters go too unless they are locked. `nowIndex` stays behind, so the current slot has to
// be found again afterwards.
void ValueParent::ClearFake() {
  Log::Info("Clear Fake");
  for (int i = 0; i < Length(); ++i) {
    if (!book[i] || valueList[i]->isHint) continue;
    TakeOut(i);
    // The keyboard decides next which of these faces come back.
    KeyParent::single->key_active[valueList[i]->from] = KeyState::Free;
  }
}

void ValueParent::WriteTo(BoardSave& record) const {
  record.SetWordIn(answer_In);
  record.SetCount(count());
  for (int i = 0; i < Length(); ++i) {
    record.SetFrom(i, valueList[i]->from);
    // A given '-' is locked but has no entry in `answer_In`, so it is not recorded as a hint.
    record.SetHint(i, valueList[i]->isHint && !answer_In[i].empty());
  }
}

// Lays a record over a board that `Init` has just built for the same answer. Slots already filled,
// such as a given '-', are skipped.
void ValueParent::CoverBySaveObj(const BoardSave& config) {
  for (int i = 0; i < Length(); ++i) {
    if (book[i] || config.answer_in[i].empty()) continue;
    Valuebtn& slot = *valueList[i];
    Fill(i, config.answer_in[i]);
    slot.SetFrom(config.index_from[i]);
    // Set directly, since `SetHint` would start a flash; `huifuAnim` below paints the locked slots
    // green.
    slot.isHint = config.hints[i];
    slot.LargenAnim(0, Valuebtn::kFaceTime);
  }
  huifuAnim();
  isCompleted();
  ResetNowbtn();
}

}  // namespace vx
