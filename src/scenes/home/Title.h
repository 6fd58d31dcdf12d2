// The home scene's title with each theme's decorations, and the intro that brings them in.
#pragma once

#include "scenes/kit/Shell.h"

namespace vx {

class StartAnim;

StartAnim& BuildTitle(const ui::ShellParts& shell, const Theme& theme);

}  // namespace vx
