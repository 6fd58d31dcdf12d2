// The released game's local advert configuration: which networks serve each format, in which order.
#pragma once

#include "services/ads/kit/ILocalConfigCreator.h"

namespace vx {

class AndroidReleaseConfigCreator final : public ILocalConfigCreator {
 public:
  std::string CreateLocalConfig() override;
};

}  // namespace vx
