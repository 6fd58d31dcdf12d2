// An option of the trivia mode.
#pragma once

#include "modes/trivia/QuizOption.h"
#include "modes/trivia/TriviaModeCtrl.h"

namespace vx {

class TriviaOption : public QuizOption {
 public:
  void OnClickOption() {
    TriviaModeCtrl::single->Check(*this);
    ShowVerdict(TriviaModeCtrl::single->isWin);
  }

 private:
  void OnPointerClick() override {
    if (TriviaModeCtrl::single->IsOpen()) OnClickOption();
  }
};

}  // namespace vx
