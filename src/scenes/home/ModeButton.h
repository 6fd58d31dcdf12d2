// The home scene's button for a mode, and the notice with which a locked one answers.
#pragma once

#include <string>

#include "scenes/home/Home.h"

namespace vx {

class HintObject;

/// A slab with the picture art/mode/`picture` before its title, in its slot of the block.
ui::Node BuildModeButton(const Home& home, int slot, std::string name, const std::string& picture, std::string title,
                         Tint tint);

/// Shows over the upper edge of `button`.
HintObject& BuildLockNotice(ui::Node button);

}  // namespace vx
