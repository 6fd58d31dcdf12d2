/*
 * Polls `CanReset` every frame, so a mode must be live.
 */
#include "riddle/boosters/ClearButton.h"

#include "riddle/level/LetterMode.h"

namespace vx {

void ClearButton::OnLateFrame() { button->SetActive(LetterMode::Live()->CanReset()); }

}  // namespace vx
