// The home scene's ways into the picture, emoji and phrase modes.
#pragma once

#include "scenes/home/Home.h"

namespace vx {

void BuildModeButtons(const Home& home);

}  // namespace vx
