// The daily scene, which carries either the word game or the quiz.
#pragma once

#include "scenes/kit/Theme.h"

namespace vx {

class Object;

void BuildDailyScene(Object& scene, const Theme& theme);

}  // namespace vx
