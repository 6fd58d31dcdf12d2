// Connects the hooks through which earlier folders of the game reach later ones.
#pragma once

namespace vx {

/// Once per run, before any object exists.
void ConnectHooks();

}  // namespace vx
