// Knows the answer of whatever level is on screen.
#pragma once

#include <span>

#include "drive/Harness.h"

namespace vx {

/// The tap that brings the level nearer to its solution; null when none of `tappables` does.
const ScreenItem* RightTap(std::span<const ScreenItem> tappables);

}  // namespace vx
