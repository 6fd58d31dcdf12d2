// An option of the trivia mode or the daily quiz: the first one chosen settles the question.
#pragma once

#include "riddle/choice/OptionButton.h"

namespace vx {

class QuizOption : public OptionButton {
 protected:
  /// The sound and the face of the option that was chosen.
  void ShowVerdict(bool isRight);
};

}  // namespace vx
