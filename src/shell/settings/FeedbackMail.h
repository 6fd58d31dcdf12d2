// The mail with which a player writes to us: room for the message, then the facts that support needs.
#pragma once

#include <string>

#include "platform/Device.h"

namespace vx {

struct FeedbackMail {
  std::string address;
  Device device;
  std::string language;
  int playingLevel = 0;
  int level = 0;

  std::string Link() const;
};

}  // namespace vx
