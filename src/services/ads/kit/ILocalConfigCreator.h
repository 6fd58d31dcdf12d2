// A source of the advert configuration that the kit uses until its remote one arrives.
#pragma once

#include <string>

namespace vx {

class ILocalConfigCreator {
 public:
  virtual ~ILocalConfigCreator() = default;

  /// As JSON.
  virtual std::string CreateLocalConfig() = 0;
};

}  // namespace vx
