// The question on its board, and the tip line that can be bought for it.
#pragma once

#include <string>

#include "engine/ui/Label.h"

namespace vx {

class QuestionText : public Component {
 public:
  Ref<Label> Qtext;
  Ref<Label> Qttext;

  /// Shows the text, prepared for the current language.
  void InitQuestionNTip(const std::string& question);
  void ShowTip() { Qttext->object().SetActive(true); }
  /// Fades both lines out and the question in again; the next one takes its place meanwhile.
  void resetquestion();
};

}  // namespace vx
