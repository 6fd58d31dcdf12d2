// A sentence level of the main sequence: the player builds the answer from a pool of words.
#pragma once

#include <string>
#include <vector>

#include "riddle/boosters/Booster.h"
#include "riddle/level/LevelForm.h"
#include "riddle/sentence/StKeyParent.h"
#include "riddle/sentence/StValueParent.h"

namespace vx {

class SentenceModeCtrl : public LevelForm {
 public:
  static inline Ref<SentenceModeCtrl> single;

  Ref<Label> QuestionText;
  Ref<StValueParent> valueParent;
  Ref<StKeyParent> keyParent;

  int level = 0;
  std::vector<std::string> answer;
  std::vector<std::string> keylist;  ///< in pool order
  SentenceLevelData levelData;
  int targetIdx = 0;  ///< the slot that the next word goes into
  bool isWin = false;
  bool hasPassClick = false;  ///< the level is being skipped

  void Begin(const LevelRecord& record) override { InitSentenceMode(record.question(), record.answer(), record.key()); }
  /// Both lists have tabs between their words.
  void InitSentenceMode(const std::string& quest, const std::string& answers, const std::string& keys);
  int GetEnterCount() const { return levelData.GetEnterCount(); }

  /// Gives back every word that the player placed.
  void Reset() override;
  bool CanReset() const override;
  void OnMagnifyingGlassClick(int itemNums) override;
  void onTrashBinClick(int itemNums) override;
  void onClickPass(int itemNums) override;
  void SkipThisLevel() override;
  bool HadCleared() const override { return levelData.hadCleared; }
  bool IsDecided() const override { return isWin; }

 private:
  void OnCreated() override;

  int SlotCount() const { return static_cast<int>(answer.size()); }
  bool IsOpen() const { return !isWin && !hasPassClick; }
  void CoverBySaveObj();
  void ShowAnswerRow();
  void UpdateTargetIndex();

  void OnKeyClick(SentenceItem& key);
  void OnValueClick(SentenceItem& value);
  /// Puts the word of key `index` into the target slot, and judges the sentence if `panduan`.
  void AddAnswer(int index, AnswerType type, bool panduan);
  /// Gives the slot's word back to the pool, if the player placed it.
  void RemoveAnswer(int index);
  void CheckAnswer();

  /// Takes an item or the price; opens the shop instead, and answers false, when neither is there.
  static bool Charge(Booster booster, int itemNums);
  void SearchHint(bool panduan);
  Routine ShowAnswerAndPass();

  void OnSuccess();
  void Pass(bool withBonus);
  void SetSuccessPanel(bool isGetBonus, bool hasReward);
};

}  // namespace vx
