// The three helps of the daily quiz. Without a stock, each offers an advert instead.
#pragma once

#include "modes/trivia/QuizItemButton.h"

namespace vx {

class DailyItemButton : public QuizItemButton {
 public:
  using QuizItemButton::QuizItemButton;

  void OnClick() override;
  void WatchAd();
  /// Adds the items that an advert pays.
  void AfterWatchAd();

 private:
  void OnCreated() override;
  void PayReward();
};

/// Removes two wrong options.
class TriviaDeleteBtn : public ButtonOfStock<TriviaDeleteBtn, QuizItem::RemoveTwo, DailyItemButton> {};
/// Answers the question.
class TriviaRightBtn : public ButtonOfStock<TriviaRightBtn, QuizItem::DailyRight, DailyItemButton> {};
/// Changes the question.
class TriviaResetBtn : public ButtonOfStock<TriviaResetBtn, QuizItem::Change, DailyItemButton> {};

}  // namespace vx
