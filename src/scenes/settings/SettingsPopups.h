// The home scene's settings, and the popups that open from it or by the back key.
#pragma once

#include "scenes/kit/Kit.h"

namespace vx {

/// With the language panel's template.
void BuildSettingPanel(Object& popups, const Theme& theme);
void BuildQuitPanel(Object& popups, const Theme& theme);

struct AudioSwitchParts {
  ui::Node root;
  ui::Node sound;
  ui::Node music;
};
/// The sound and music switches side by side, each over its name: 520 wide and 250 high.
AudioSwitchParts BuildAudioSwitches(Object& card);

/// Gives the button that opens the settings its red dot.
void AddSettingsDot(ui::Node button);

}  // namespace vx
