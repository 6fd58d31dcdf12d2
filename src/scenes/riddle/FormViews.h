// The riddle scene's views for multiple-choice and sentence levels. Each is built hidden and carries its controller.
#pragma once

#include "scenes/letters/LetterScreen.h"

namespace vx {

ui::Node BuildChoiceView(const LetterScreen& screen);
ui::Node BuildSentenceView(const LetterScreen& screen);

}  // namespace vx
