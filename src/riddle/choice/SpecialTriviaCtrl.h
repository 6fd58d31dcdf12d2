// A multiple-choice level of the main sequence. The right option passes it, and so does the third wrong one, as failed.
#pragma once

#include <string>
#include <vector>

#include "riddle/choice/OptionGroup.h"
#include "riddle/level/LevelForm.h"

namespace vx {

class SpecialTriviaCtrl : public LevelForm {
 public:
  static inline Ref<SpecialTriviaCtrl> single;

  Ref<Label> QuestionText;
  Ref<OptionGroup> OptionsList;

  std::vector<std::string> options;  ///< the right one first
  int level = 0;                     ///< after the pass, the next one
  bool isStart = false;              ///< the options have appeared
  bool isWin = false;
  int wrongCount = 0;
  bool isGetBonus = true;

  const std::string& answer() const { return options.at(0); }

  void Begin(const LevelRecord& record) override { InitTrivia(record); }
  void InitTrivia(const LevelRecord& leveldata);
  bool TakesChoices() const { return isStart && !IsDecided(); }
  void Check(OptionButton& option);
  bool isOptionRight(const OptionButton& option) const { return option.option == answer(); }
  bool IsDecided() const override;

 private:
  void OnCreated() override { single = this; }

  void ShowOption();
  void AnswerRight(OptionButton& option);
  void AnswerWrong();
  /// Only to the log: no service has an event for it.
  void Report_Wrong() const;
  void AfterAnswerRight();
  void Pass(bool withBonus);
  void SetSuccessPanel(bool isBonusPass, bool hasReward);
  Routine OnSuccess();
};

}  // namespace vx
