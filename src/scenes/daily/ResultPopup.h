// The result popup of both daily games.
#pragma once

#include "scenes/kit/Shell.h"

namespace vx {

void BuildEndPanel(Object& popups, const Theme& theme);

}  // namespace vx
