// The two popups that change the theme.
#pragma once

#include "scenes/kit/Kit.h"

namespace vx {

void BuildThemePicker(Object& popups, const Theme& theme);
/// Offers the theme that the player does not have.
void BuildThemeOffer(Object& popups, const Theme& theme);

}  // namespace vx
