// An option of the daily quiz.
#pragma once

#include "modes/daily/quiz/TriviaControl.h"
#include "modes/trivia/QuizOption.h"

namespace vx {

class Option : public QuizOption {
 public:
  /// A right answer stays for `delay`.
  void OnClickOption(float delay) {
    TriviaControl::single->Check(*this, delay);
    ShowVerdict(TriviaControl::single->isWin);
  }

 private:
  void OnPointerClick() override {
    if (TriviaControl::single->IsOpen()) OnClickOption(TriviaControl::kVerdictTime);
  }
};

}  // namespace vx
