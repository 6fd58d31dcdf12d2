/*
 * A click has the live level show its tips, then picks the sprite afresh.
 */
#include "riddle/boosters/tipbtn.h"

#include "riddle/level/LetterMode.h"

namespace vx {

void tipbtn::Click() {
  LetterMode::Live()->ShowTips();
  reset();
}

void tipbtn::reset() { button->sprite = LetterMode::Live()->showhint ? gray : normal; }

}  // namespace vx
