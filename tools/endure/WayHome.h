// Proves that the player is not trapped, by finding a way to the home scene with taps and the back key alone.
#pragma once

#include <map>
#include <string>

#include "endure/Phone.h"

namespace vx {

class WayHome {
 public:
  explicit WayHome(Phone& phone) : phone_(phone) {}

  /// Leaves the game in the home scene, with nothing over its play button. Throws when it finds no way.
  void Walk();

 private:
  Phone& phone_;
  std::map<std::string, std::string> exits_;  // by place, the move that last led out of it
};

}  // namespace vx
