// The daily challenge in the home scene: its two buttons, of which at most one shows, and its calendar.
#pragma once

#include "scenes/home/Home.h"

namespace vx {

void BuildDailyEntries(const Home& home);

}  // namespace vx
