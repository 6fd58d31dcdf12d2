// The formats that the stand-in advert kit serves.
#pragma once

namespace vx {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

/// Its name in the settings.
constexpr const char* NameOf(AdFormat format) {
  constexpr const char* kNames[] = {"banner", "interstitial", "rewarded", "app_open"};
  return kNames[static_cast<int>(format)];
}

}  // namespace vx
