// The daily scene when it carries the quiz.
#pragma once

#include "scenes/kit/Theme.h"

namespace vx {

class Object;

void BuildDailyQuiz(Object& scene, const Theme& theme);

}  // namespace vx
