// The first-level tutorial and the special level's intro, and the owl's speech bubble that all guides use.
#pragma once

#include "scenes/letters/Boosters.h"

namespace vx {

class Special;
class Tips;

/// Hidden, as wide as the screen allows.
Tips& BuildBubble(Object& parent, float height = 160);
/// A template: the bobbing hand, whose fingertip stays just clear of a tile one world unit above it.
Object& PointingHand(Object& parent);

void BuildTutorial(const LetterScreen& screen, const BoosterParts& boosters);
Special& BuildSpecialIntro(const LetterScreen& screen);

}  // namespace vx
