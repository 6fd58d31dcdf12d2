// The daily quiz's missions: their popup, and the button that opens it.
#pragma once

#include "scenes/kit/Shell.h"

namespace vx {

/// The quiz needs them in both its forms. The button, which shows only in the form without a clock, stands in the
/// middle of the top bar.
void BuildQuizMissions(const ui::ShellParts& shell, const Theme& theme);

}  // namespace vx
