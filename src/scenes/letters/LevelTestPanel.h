// The test panel of a letter mode, with the tools that all of them have. Scenes build it only in test mode.
#pragma once

#include <functional>

#include "scenes/debug/TestPanel.h"
#include "scenes/letters/LetterScreen.h"

namespace vx {

/// The functions store the mode's current level and count its levels. The scene may add to the panel.
TestPanel BuildLevelTestPanel(const LetterScreen& screen, std::function<void(int level)> setLevel,
                              std::function<int()> levelCount);

}  // namespace vx
