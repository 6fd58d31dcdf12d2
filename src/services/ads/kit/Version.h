// The versions of the advert kit's game-side part.
#pragma once

namespace vx::ConfigUtility {

struct Version {
  static constexpr const char* Build = "2.0";
  static constexpr const char* IosVersion = "3.4.8";
};

}  // namespace vx::ConfigUtility
