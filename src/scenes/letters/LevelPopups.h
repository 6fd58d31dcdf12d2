// The pause and skip popups of the letter modes.
#pragma once

#include "scenes/letters/LetterScreen.h"

namespace vx {

/// What the pause popup offers between going on and going home.
enum class PauseExtra { None, LevelList, RestartAndLevelList };

void BuildPausePanel(const LetterScreen& screen, PauseExtra extra);
void BuildCheckPanel(const LetterScreen& screen);

}  // namespace vx
