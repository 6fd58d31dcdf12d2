// The daily challenge's calendar, a popup of the home scene.
#pragma once

#include "scenes/kit/Theme.h"

namespace vx {

class Object;

void BuildCalendar(Object& popups, const Theme& theme);

}  // namespace vx
