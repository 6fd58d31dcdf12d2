// A spinner that turns in steps.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class ProgressImg : public Component {
 public:
  /// The spinner looks the same at any progress.
  void UpdateProgress(float /*progress*/) {}

 private:
  void OnFrame(float frameTime) override;

  float rz = 0;  // its angle
  float dt = 0;  // the time since its last step
};

}  // namespace vx
