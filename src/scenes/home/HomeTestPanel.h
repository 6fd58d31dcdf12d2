// The home scene's test panel, in test mode only.
#pragma once

#include "scenes/home/Home.h"
#include "scenes/overlays/LegacyNotices.h"

namespace vx {

void BuildHomeTestPanel(const Home& home, const LegacyNotices& notices);

}  // namespace vx
