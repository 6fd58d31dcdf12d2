/*
 * Deals the level's letters onto keys and holds each key's state, which the Keybtn objects look up
 * by index. Key objects are reused from level to level: Init spawns what is missing and hides the
 * surplus, so `keybtnList` can be longer than `keyList`. The hints work against ValueParent:
 * SearchHint spends a free key on the current slot, and ClearFake removes the keys that no open
 * slot needs.
 */
#include "riddle/board/KeyParent.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Strings.h"
#include "riddle/board/ValueParent.h"
#include "riddle/guide/Tutorial.h"

namespace vx {

std::string KeyParent::RandomKey(const std::string& optionList) {
  if (Tutorial::_instance && Tutorial::_instance->KeepsKeyOrder()) return optionList;
  std::vector<std::string> keys = strings::Characters(optionList);
  Platform::Get().random.Shuffle(keys);
  std::string order = strings::Join(keys);
  Log::Info("RandomKey {}", order);
  return order;
}

void KeyParent::Init(const std::string& optionList, Order order) {
  keyList = strings::Characters(order == Order::Shuffled ? RandomKey(optionList) : optionList);
  // The states come before the keys are set up, because Keybtn::Appear looks its own up here.
  key_active.assign(keyList.size(), KeyState::Free);
  while (keybtnList.size() < keyList.size()) keybtnList.emplace_back(object().Spawn<Keybtn>(keybtnPref));

  for (int i = 0; i < std::ssize(keybtnList); ++i) {
    Keybtn& key = *keybtnList[i];
    key.object().SetActive(i < count());
    if (i >= count()) continue;
    key.Init(i, keyList[i], count());
    key.Appear(0);
  }
}

void KeyParent::AppearAnim() {
  const float start = std::exchange(delayAnim, false) ? style.firstKeyDelay : 0;
  // Five keys wait 0, 1, 2, 1 and 0 staggers. The exchange above lets the first-keyboard delay
  // count only once.
  for (int i = 0; i < count(); ++i) keybtnList[i]->PopIn(start + style.keyStagger * std::min(i, count() - 1 - i));
}

void KeyParent::Reset() {
  for (const auto& key : keybtnList) key->Reset(false);
}

void KeyParent::TakeOut(int i, float delay) {
  key_active.at(i) = KeyState::Free;
  keybtnList[i]->LargenAnim(Keybtn::kFaceTime, delay);
}

bool KeyParent::SearchHint() {
  ValueParent& slots = *ValueParent::single;
  // A full board has no current slot, nor has one without slots, which a damaged level can deal.
  if (!slots.TakesLetters()) return false;
  for (int i = 0; i < count(); ++i) {
    if (key_active[i] != KeyState::Free || keyList[i] != slots.answer_true[slots.nowIndex]) continue;
    // DeleteSelf aims at the current slot, so it has to run before anything can move `nowIndex`
    // on.
    keybtnList[i]->DeleteSelf();
    slots.CurrentSlot().SetFrom(i);
    return true;
  }
  return false;
}

void KeyParent::ClearFake() {
  const ValueParent& slots = *ValueParent::single;
  std::vector<std::string> needed;
  for (const auto& slot : slots.valueList) {
    if (!slot->isHint) needed.push_back(slots.answer_true[slot->valuenum]);
  }
  Log::Info("Clear Fake: {} keys, {} letters to place", count(), needed.size());
  for (int i = 0; i < count(); ++i) {
    // A key that is still used sits in a locked bonus slot, and cannot serve another.
    const auto need = key_active[i] == KeyState::Free ? std::ranges::find(needed, keyList[i]) : needed.end();
    if (need == needed.end()) {
      keybtnList[i]->DeleteSelf_scale();
    } else {
      // Each letter is struck off once: with A, A and B needed, two free A keys stay and a third
      // goes.
      needed.erase(need);
      keybtnList[i]->LargenAnim(Keybtn::kFaceTime, 0);
    }
  }
}

void KeyParent::WriteTo(BoardSave& record) const {
  record.SetKey(strings::Join(keyList));
  for (int i = 0; i < count(); ++i) record.SetKeyactive(i, key_active[i]);
}

void KeyParent::CoverBySaveObj(const BoardSave& record) {
  // Init frees every key and starts it growing, so the saved states and ShowRestored have to
  // follow it. The record must hold one state for each key.
  Init(record.keys, Order::AsGiven);
  key_active = record.keys_active;
  for (int i = 0; i < count(); ++i) keybtnList[i]->ShowRestored();
}

}  // namespace vx
