// Plays the letter board of any mode by taps.
#pragma once

#include <string>

#include "support/Play.h"

namespace vx::board {

/// Each tap waits until its key or slot can be reached.
void TapKey(Play& game, const std::string& letter);
void TapSlot(Play& game, int slot);
/// Taps a key for each character.
void Type(Play& game, const std::string& letters);
/// Takes wrong letters back and fills in the rest of the answer.
void Solve(Play& game);
/// Fills the empty slots, the first of them with a wrong letter.
void FillWrongly(Play& game);

/// The slots as the player reads them: "CA_DLE".
std::string Slots();
/// The letters of the free keys, sorted.
std::string FreeKeys();

}  // namespace vx::board
