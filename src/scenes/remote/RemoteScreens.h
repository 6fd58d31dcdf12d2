// The screens of what comes from the content server.
#pragma once

#include "engine/scene/Object.h"
#include "scenes/kit/Theme.h"

namespace vx {

void BuildUpdatePrompt(Object& popups, const Theme& theme);

/// A template: the run-long cross-promotion manager, with the look of its panel.
Object& BuildPushManager(Object& root);

}  // namespace vx
