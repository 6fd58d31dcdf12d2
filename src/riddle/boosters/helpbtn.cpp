/*
 * Joins each button's `reset` to the mode's level-reset event.
 */
#include "riddle/boosters/helpbtn.h"

#include "riddle/level/LetterMode.h"

namespace vx {

void helpbtn::OnCreated() {
  ButtonAnim::OnCreated();
  LetterMode::onResetLevel.Join(*this, &helpbtn::reset);
}

}  // namespace vx
