// The list of languages.
#pragma once

#include "scenes/kit/Kit.h"

namespace vx {

ui::Node BuildLanguagePanel(Object& popups, const Theme& theme);

}  // namespace vx
