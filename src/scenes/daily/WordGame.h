// The daily scene on the days when it carries the word game.
#pragma once

#include "scenes/kit/Theme.h"

namespace vx {

class Object;

void BuildWordGame(Object& scene, const Theme& theme);

}  // namespace vx
