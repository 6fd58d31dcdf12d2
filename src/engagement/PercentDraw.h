// Picks a reward from a table of chances, given in percent.
#pragma once

#include <span>

namespace vx {

/// The first entry whose running sum exceeds `roll`; entry 0 when none does.
int PickByPercent(std::span<const float> chances, float roll);

/// The same with a roll from 0 to 100 of the game's generator.
int DrawByPercent(std::span<const float> chances);

}  // namespace vx
