// Kills the game in mid-play, again and again on one data folder. Each time it must start, with the levels, coins and
// purchases of the last frame that it finished, or of the one that it was in.
#pragma once

#include "endure/Trial.h"

namespace vx {

void KillRepeatedly(Trial& trial, int kills);

}  // namespace vx
