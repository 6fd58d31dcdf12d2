// The trivia mode's help that answers the question, for an item or for coins.
#pragma once

#include "modes/trivia/QuizItemButton.h"
#include "modes/trivia/TriviaModeCtrl.h"

namespace vx {

class QuickPassBtn : public ButtonOfStock<QuickPassBtn, QuizItem::TriviaRight> {
 public:
  void OnClick() override {
    TriviaModeCtrl::single->ChooseAnswer(price());
    SetPrice();
  }
};

}  // namespace vx
