// The events of the cross-promotion ("push") of our other apps.
#pragma once

#include <string>

namespace vx {

enum class PushState { Show, Click, Installed };

class FlurryReport {
 public:
  static void PushStateReport(PushState state, const std::string& package);
};

}  // namespace vx
