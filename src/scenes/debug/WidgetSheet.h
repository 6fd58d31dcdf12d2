// A sheet for testers with one specimen of each widget that no scene of the game carries.
#pragma once

#include "scenes/debug/TestPanel.h"

namespace vx {

/// Builds the sheet over what `scene` holds so far, and adds the button that opens it to `panel`.
void AddWidgetSheet(TestPanel& panel, Object& scene, const Theme& theme);

}  // namespace vx
