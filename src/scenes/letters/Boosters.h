// The row of boosters under the keyboard, and the button that clears the board.
#pragma once

#include "scenes/letters/LetterScreen.h"

namespace vx {

class helpbtn;

struct BoosterParts {
  ui::Node root;  ///< the mode's `BtnsTrans`
  ui::Node row;   ///< centres whichever of its children are shown
  helpbtn& reveal;
  helpbtn& remove;
  helpbtn& skip;
  helpbtn& tip;  ///< hidden, as the mode's `tipBtn`
};

/// Also gives the mode its advert button and the scene its prices.
BoosterParts BuildBoosters(const LetterScreen& screen, Object& parent);

}  // namespace vx
