// What the stand-in adverts look like. They lie above everything of the game's own.
#pragma once

#include "engine/scene/Object.h"
#include "local/adverts/AdFormat.h"

namespace vx {

/// A template.
Object& BuildBannerPlaceholder(Object& root);
/// Carries a FullScreenAdvert.
Template FullScreenPlaceholder(AdFormat format);

}  // namespace vx
