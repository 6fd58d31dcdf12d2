// The card panel of the daily sign-in.
#pragma once

#include "scenes/kit/Shell.h"

namespace vx {

void BuildSignInCards(const ui::ShellParts& shell, const Theme& theme);

}  // namespace vx
