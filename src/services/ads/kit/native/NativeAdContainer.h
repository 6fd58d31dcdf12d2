// Marks the object that holds a native advert's areas, and keeps the advert that they show.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "services/ads/kit/native/UniNativeAd.h"

namespace vx {

struct NativeAdContainer : Component {
  std::optional<UniNativeAd> nativeAd;
};

}  // namespace vx
