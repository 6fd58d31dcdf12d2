/*
 * Runs a sentence level: words move from the pool into slots and back, and levelData is the state
 * from which both rows are drawn. Clicks and hints end in AddAnswer or RemoveAnswer, which change
 * the record, redraw and save it. A full and right sentence sets isWin and goes through OnSuccess
 * to Pass; a skip fills the slots by hints and calls Pass itself. Once isWin or hasPassClick is
 * set, IsOpen turns the player's further moves away.
 */
#include "riddle/sentence/SentenceModeCtrl.h"

#include <algorithm>
#include <set>

#include "core/device/AudioManager.h"
#include "core/state/GameCommon.h"
#include "engagement/ranking/RankData.h"
#include "platform/Log.h"
#include "platform/Strings.h"
#include "riddle/level/GameControl.h"
#include "riddle/result/SuccessPanel.h"
#include "shell/popups/PanelManager.h"

namespace vx {

// ---- Setting up

void SentenceModeCtrl::OnCreated() {
  single = this;
  keyParent->layout->onItemClick.Join(*this, &SentenceModeCtrl::OnKeyClick);
  valueParent->layout->onItemClick.Join(*this, &SentenceModeCtrl::OnValueClick);
}

void SentenceModeCtrl::InitSentenceMode(const std::string& quest, const std::string& answers, const std::string& keys) {
  Log::Info("Init SentenceMode");
  isWin = hasPassClick = false;
  level = GameControl::single->level;
  QuestionText->text = quest;
  answer = strings::Split(answers, '\t');
  keylist = strings::Split(keys, '\t');
  // Starts with a fresh record; CoverBySaveObj replaces it if a stored one belongs to this answer
  // and fits the keys.
  levelData = {answer, SlotCount(), static_cast<int>(keylist.size())};
  CoverBySaveObj();

  keyParent->Init(keylist, levelData.key_state);
  valueParent->Init(answer);
  ShowAnswerRow();
  // A restored record may already be complete, so it is judged before the first click.
  CheckAnswer();
  if (isWin) OnSuccess();
}

void SentenceModeCtrl::CoverBySaveObj() {
  std::optional<SentenceLevelData> saved = SentenceLevelData::GetSaveData();
  if (!saved || !saved->CheckSaveData(answer)) return;
  // An update may have changed the level's keys.
  if (saved->Fits(keylist)) {
    levelData = std::move(*saved);
  } else {
    SentenceLevelData::ClearSave();
  }
}

void SentenceModeCtrl::ShowAnswerRow() {
  valueParent->UpdateAnswer(levelData);
  valueParent->UpdateEnterCount(levelData);
  UpdateTargetIndex();
  valueParent->layout->UpdateLine(targetIdx);
}

// Picks the first gap, even in the middle: with "a", "", "c", "" the target is 1. A full sentence
// keeps the old index, so no word may be added then.
void SentenceModeCtrl::UpdateTargetIndex() {
  const auto& words = levelData.answers_Enter;
  if (const auto empty = std::ranges::find(words, ""); empty != words.end()) {
    targetIdx = static_cast<int>(empty - words.begin());
  }
}

// ---- Playing

void SentenceModeCtrl::OnKeyClick(SentenceItem& key) {
  if (!IsOpen() || levelData.IsFull()) return;
  AddAnswer(key.key_index, AnswerType::Player, true);
  AudioManager::PlaySound(AudioManager::ins);
}

void SentenceModeCtrl::OnValueClick(SentenceItem& value) {
  if (!IsOpen()) return;
  Log::Info("answer type {}", static_cast<int>(levelData.answers_type.at(value.value_index)));
  RemoveAnswer(value.value_index);
}

void SentenceModeCtrl::AddAnswer(int index, AnswerType type, bool panduan) {
  levelData.answers_Enter[targetIdx] = keylist[index];
  levelData.answers_keyIndex[targetIdx] = index;
  levelData.answers_type[targetIdx] = type;
  levelData.key_state[index] = WordState::Gone;
  keyParent->ShowWord(index, false);
  ShowAnswerRow();
  if (panduan) CheckAnswer();
  // Saved before OnSuccess, since Pass deletes the record; the other way round, the finished level
  // would be stored again.
  levelData.Save();
  if (isWin) OnSuccess();
}

// Ignores empty slots and hints, so Reset and SearchHint can call it without a check of their own.
void SentenceModeCtrl::RemoveAnswer(int index) {
  if (levelData.answers_type[index] != AnswerType::Player) return;
  const int key = levelData.answers_keyIndex[index];
  levelData.key_state[key] = WordState::Free;
  keyParent->ShowWord(key, true);
  levelData.RemoveAt(index);
  ShowAnswerRow();
  levelData.Save();
  CheckAnswer();
  AudioManager::PlaySound(AudioManager::outs);
}

// Compares words, not keys, so two keys with the same word are interchangeable.
void SentenceModeCtrl::CheckAnswer() {
  if (!levelData.IsFull()) {
    valueParent->NormalAnim();
  } else if (levelData.answers_Enter == answer) {
    isWin = true;
  } else {
    Log::Info("错误");  // "wrong"
    valueParent->WrongAnim();
    AudioManager::PlaySound(AudioManager::fail);
  }
}

void SentenceModeCtrl::Reset() {
  if (!IsOpen()) return;
  for (int slot = 0; slot < SlotCount(); ++slot) RemoveAnswer(slot);
}

bool SentenceModeCtrl::CanReset() const {
  return IsOpen() && std::ranges::count(levelData.answers_type, AnswerType::Player) > 0;
}

// ---- Boosters

bool SentenceModeCtrl::Charge(Booster booster, int itemNums) {
  const bool paid = PayFor(booster, itemNums);
  if (!paid) PanelManager::single->OpenShopPanel();
  return paid;
}

void SentenceModeCtrl::OnMagnifyingGlassClick(int itemNums) {
  if (!IsOpen() || !Charge(Booster::Reveal, itemNums)) return;
  Log::Info("On Click Search");
  SearchHint(true);
}

// Mends the first slot that differs from the answer. The slots before it are filled, so once
// emptied it becomes targetIdx, where AddAnswer writes.
void SentenceModeCtrl::SearchHint(bool panduan) {
  const auto& entered = levelData.answers_Enter;
  const auto first = static_cast<int>(std::ranges::mismatch(entered, answer).in2 - answer.begin());
  if (first == SlotCount()) return;
  const std::string word = answer[first];
  Log::Info("{} {}", first, word);

  RemoveAnswer(first);
  // The player may have put the needed word into a later, wrong slot. With answer a b c and a b
  // entered as b a, the a is taken back from slot 1, which frees its key. A copy that stands where
  // it belongs stays.
  for (int slot = first; slot < SlotCount(); ++slot) {
    if (entered[slot] == word && answer[slot] != word) RemoveAnswer(slot);
  }
  for (int key = 0; key < std::ssize(keylist); ++key) {
    Log::Info("Search Hint : {}", key);
    if (keylist[key] != word || levelData.key_state[key] != WordState::Free) continue;
    AddAnswer(key, AnswerType::Hint, panduan);
    break;
  }
  Log::Info("Search Hint : {}", word);
  AudioManager::PlaySound(AudioManager::hint);
}

void SentenceModeCtrl::onTrashBinClick(int itemNums) {
  if (!IsOpen() || HadCleared() || !Charge(Booster::Remove, itemNums)) return;
  Reset();
  std::multiset<std::string> missing;
  for (int slot = 0; slot < SlotCount(); ++slot) {
    if (!levelData.IsHint(slot)) missing.insert(answer[slot]);
  }
  // Each free key takes one copy of its word out of missing, and a key that finds none is removed.
  // With missing {a, b} and free keys a, c, a, b, the c and the second a go.
  for (std::size_t key = 0; key < keylist.size(); ++key) {
    WordState& state = levelData.key_state[key];
    if (state == WordState::Free && missing.extract(keylist[key]).empty()) state = WordState::Gone;
  }
  keyParent->Init(keylist, levelData.key_state);
  levelData.hadCleared = true;
  levelData.Save();
}

void SentenceModeCtrl::onClickPass(int itemNums) {
  AudioManager::PlayClick();
  if (!IsOpen()) return;
  if (AreBoostersFree() || CanPayFor(Booster::Skip, itemNums)) {
    PanelManager::single->OpenCheckPanel();
  } else {
    PanelManager::single->OpenShopPanel();
  }
}

void SentenceModeCtrl::SkipThisLevel() {
  if (!IsOpen()) return;
  const int items = OwnedItems(Booster::Skip);
  // With boosters free and no item owned, nothing is charged; owned items go through Charge even
  // then.
  if ((items > 0 || !AreBoostersFree()) && !Charge(Booster::Skip, items)) return;
  hasPassClick = true;
  FlurryMsg::OnSkipUsed();
  FlurryMsg::OnBoostSkip(level);
  StartRoutine(&SentenceModeCtrl::ShowAnswerAndPass);
}

// Once slot k is handled, slots 0 to k match: SearchHint mends the first mismatch, which cannot
// lie before k, and does nothing when the sentence is right. Passing false keeps AddAnswer from
// judging, so OnSuccess does not run and the level passes once, without the bonus.
Routine SentenceModeCtrl::ShowAnswerAndPass() {
  for (int slot = 0; slot < SlotCount(); ++slot) {
    if (levelData.IsHint(slot)) continue;
    co_await NextFrame();
    SearchHint(false);
  }
  isWin = true;
  Pass(false);
}

// ---- Passing

void SentenceModeCtrl::OnSuccess() {
  Log::Info("通关");  // "solved"
  valueParent->CompleteAnim();
  Pass(true);
}

void SentenceModeCtrl::Pass(bool withBonus) {
  SentenceLevelData::ClearSave();
  // In this order, so that the panel's count includes this pass.
  GameControl::single->Success(withBonus, false, 0);
  SetSuccessPanel(withBonus, withBonus);
}

void SentenceModeCtrl::SetSuccessPanel(bool isGetBonus, bool hasReward) {
  SuccessPanel& panel = *SuccessPanel::single;
  panel.type = LevelRecord::kSentence;
  panel.sentence = answer;
  panel.hasReward = hasReward;
  panel.level = level;
  panel.SetBonus(GameCommon::bonus(), isGetBonus);
  if (isGetBonus) RankData::AddLevelCount();
}

}  // namespace vx
