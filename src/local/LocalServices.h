// Puts the desktop's stand-ins in the place of every outside service.
#pragma once

namespace vx {

class Platform;

/// Call it before the first scene.
void InstallLocalServices(Platform& platform);

}  // namespace vx
