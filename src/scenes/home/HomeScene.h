// The home scene: the title, Play, the ways into the other modes, and the popups that are offered here.
#pragma once

#include "scenes/kit/Theme.h"

namespace vx {

class Object;

void BuildHomeScene(Object& scene, const Theme& theme);

}  // namespace vx
