// What the picture, phrase and emoji screens have in common.
#pragma once

#include "modes/RebusMode.h"
#include "scenes/debug/TestPanel.h"
#include "scenes/letters/LetterScreen.h"

namespace vx {

/// What the frame of a board leaves of its size to the sheet inside it.
inline constexpr Vec2 kBoardRim{52, 70};

/// The sheet of paper on which a level's picture lies.
ui::Node BuildSheet(Object& parent, Vec2 size);
/// The top bar, the celebration, the popups and the enlarged view of `picture`, around the finished board and boosters.
void BuildRebusControls(const LetterScreen& screen, Object& picture);
/// In test mode only. The scene may add to it.
TestPanel BuildRebusTestPanel(const LetterScreen& screen, RebusMode& mode);

}  // namespace vx
