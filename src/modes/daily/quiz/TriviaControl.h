// The quiz of the daily scene. As the challenge of a calendar day it asks three questions under one countdown, for a
// star each. For the daily-quiz group it is an allowance of questions for each day instead, with helps and no clock.
#pragma once

#include "modes/trivia/QuizMode.h"

namespace vx {

class TriviaControl : public QuizMode {
 public:
  static constexpr int limitTime = 60;
  /// How long the verdict on a tapped option stays.
  static constexpr float kVerdictTime = 0.55f;
  // The allowances: of a day or an advert, and of a purchase.
  static constexpr int kDayQuestions = 15;
  static constexpr int kBoughtQuestions = 5;
  static constexpr int kBoughtPrice = 5;

  struct DayGameData {
    int count;  ///< the number of the next question
    int questNums;
  };

  static inline Ref<TriviaControl> single;

  TriviaControl() : QuizMode("DailyChallenge/") {}

  Ref<Object> failBtn;     ///< the two ways to play on when the allowance is used up
  Ref<Object> itemParent;  ///< the bar of helps
  int point_count = 0;     ///< right answers in this run

  /// Whether the player is in the daily-quiz group.
  static bool isTestMode();
  /// A tester's stored progress (jindu); 1 without one.
  static int jinduTest();
  static DayGameData GetDayGameData();
  static void SetDayGameData(int count, int questNums);

  void InitTrivia();
  /// Plays on with a fresh allowance.
  void InitTrivia(int questNum);
  /// After a right answer, the next step waits for `delay`.
  void Check(OptionButton& option, float delay);
  void BackToHome();

  void TryAgain_15();
  void TryAgain_AdReward() { InitTrivia(kDayQuestions); }
  void TryAgain_5();

  // Each help takes an item from its stock.
  void RemoveTwoOption();
  void ChooseAnswer();
  void ChangeQuestion();

 private:
  void OnAttached() override { single = this; }
  void Begin() override;
  void PrepareTexts() override;
  void StartRun(DayGameData from);

  void StartClock();
  bool ClockRuns() const override { return point_count < questNums; }
  void TimeUp() override;

  void AnswerRight(float delay);
  void AnswerWrong();
  /// After either kind of answer.
  void AfterAnswer();
  void End();
  void End_Test();
  Routine EndPanelIn(float delay);

  bool hasAllowance_ = isTestMode();  // the form, which holds for the scene's life
};

}  // namespace vx
