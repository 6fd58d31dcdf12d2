// The daily word game: three riddles on the letter board under one countdown, and a star for each that is solved.
#pragma once

#include "modes/common/Clock.h"
#include "modes/common/FailTextAnim.h"
#include "modes/daily/word/DailyChallengeBravo.h"
#include "riddle/level/LetterMode.h"

namespace vx {

class DailyGameCtrl : public LetterMode {
 public:
  static inline Ref<DailyGameCtrl> single;
  static constexpr int targetprogress = 3;  ///< riddles in a run

  DailyGameCtrl() : LetterMode(kDailyWordRules) {}

  Ref<Clock> clockTime;
  Ref<FailTextAnim> failText;
  Ref<DailyChallengeBravo> bravo;
  Ref<Label> progress_text;

  int questionID = 0;
  int point_count = 0;  ///< the stars of this run
  bool timePause = false;
  bool isTimeup = true;  ///< also until the countdown starts

  void SetTimePause() override { timePause = true; }
  void SetTimeContinue() override { timePause = false; }

  void TakeInto(int from, const std::string& value) override;
  void TakeOut(int from);
  bool CanReset() const override { return !isTimeup && LetterMode::CanReset(); }
  void onClickPass(int itemNums) override;
  void SkipThisLevel() override;
  /// A solved board has no use for coins, as in the other modes of the letter board.
  bool RefusesShop() const override { return isTimeup || IsDecided(); }
  void BackToHome() override;

 private:
  void OnCreated() override;
  void OnStarted() override;
  bool IsPlayable() const override { return !isTimeup && LetterMode::IsPlayable(); }
  void OnAnswerRight(bool isgetbonus, bool skip, float delay) override;
  void MoveOn() override;
  void DealNextLevel() override;

  Routine InitGame();
  void NextRiddle();
  Routine Timer();
  void TimeUp();
  void End();
  Routine EndPanelIn(float delay);

  bool ended_ = false;
};

}  // namespace vx
