// Answers the game state's hooks: country plans, the new player's draw, level files, network and coin reports.
#pragma once

namespace vx {

/// Call it before the game state object is created.
void ConnectAnalytics();

}  // namespace vx
