// The lucky wheel and the sign-in wheel. Their segments are put together from their tables.
#pragma once

#include "scenes/kit/Shell.h"

namespace vx {

class DailyPanel;

/// Builds the popup and its draw button, and returns the button for placing. It stays hidden until it is shown.
ui::Node BuildLuckyWheel(const ui::ShellParts& shell, const Theme& theme);

/// A body for the classic sign-in panel.
ui::Node BuildSignInWheel(DailyPanel& daily, const Theme& theme);

}  // namespace vx
