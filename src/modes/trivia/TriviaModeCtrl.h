// The trivia mode: rounds of three questions, each against its own clock. One miss ends the round, unless the player
// watches an advert to go on.
#pragma once

#include "modes/trivia/QuizMode.h"

namespace vx {

class ButtonColor;
class TriviaSuccessPanel;

class TriviaModeCtrl : public QuizMode {
 public:
  static inline Ref<TriviaModeCtrl> single;

  TriviaModeCtrl() : QuizMode("TriviaMode45/") {}

  Ref<TriviaSuccessPanel> successPanel;
  Ref<ButtonColor> deleteBtn;
  Ref<ButtonColor> resetbtn;
  bool wasChanged = false;  ///< a question of this round

  /// The seconds for one question.
  static int limitTime();
  static bool hasInterAd();

  /// Starts a round.
  void InitTrivia();
  void ReadQuestion() override;
  void Check(OptionButton& option);
  void ShowInterAd() override;
  void BackToHome();

  // Each help takes an item from its stock, or else `price` coins.
  void RemoveTwoOption(int price);
  void ChooseAnswer(int price);
  void ChangeQuestion(int price);

 private:
  void OnAttached() override { single = this; }
  void Begin() override { InitTrivia(); }

  void StartClock() { StartTimer(limitTime()); }
  bool ClockRuns() const override;
  void TimeUp() override;

  void AnswerRight();
  void AnswerWrong();
  void AfterAnswerRight();
  Routine AfterAnswerWrong(float delay);
  static void GetBonus();
  void Success();
  Routine EndPanelIn(float delay);
};

}  // namespace vx
