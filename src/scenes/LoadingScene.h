// The first screen: the title, and a percentage that climbs while the game gets ready.
#pragma once

#include "scenes/kit/Theme.h"

namespace vx {

class Object;

void BuildLoadingScene(Object& scene, const Theme& theme);

}  // namespace vx
