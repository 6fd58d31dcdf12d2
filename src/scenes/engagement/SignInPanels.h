// The daily sign-in of the home and riddle scenes.
#pragma once

#include "scenes/kit/Shell.h"

namespace vx {

class TestPanel;

/// The card panel, and the classic panel that keeps the record.
void BuildSignIn(const ui::ShellParts& shell, const Theme& theme);

/// A section that opens each form of the sign-in, as on the day after the last one.
void AddSignInScreens(TestPanel& panel, const ui::ShellParts& shell, const Theme& theme);

}  // namespace vx
