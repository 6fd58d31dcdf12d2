// Reports at start-up whether the device has a network, and whether a public page can be reached through it.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vx {

class JavaObject;

class FlurryNetwork : public Component {
 public:
  void NetworkConnect();
  /// Fetches the page of the setting "reachability_url". Without an address nothing is reachable.
  void PingGoogle();
  void NetworkUseable(bool on);

  static bool IsInternetAvailable();
  /// Throws JavaException.
  static JavaObject ClassForName(const std::string& className);

 private:
  Routine WaitPingDone();
};

}  // namespace vx
