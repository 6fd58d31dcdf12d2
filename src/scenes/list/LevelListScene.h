// The level list of the main sequence: its pages, and the levels of one page.
#pragma once

#include "scenes/kit/Theme.h"

namespace vx {

class Object;

void BuildLevelListScene(Object& scene, const Theme& theme);

}  // namespace vx
