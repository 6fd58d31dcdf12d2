// Every sound of the game, note by note.
#pragma once

#include <vector>

#include "Sound.h"

namespace vx {

/// The effects and the music. All are built on C major, so that whatever overlaps is in tune.
std::vector<Sound> Score();

}  // namespace vx
