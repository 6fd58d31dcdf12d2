// A spinner that turns smoothly.
#pragma once

#include "engine/scene/Object.h"

namespace vx {

class loading : public Component {
 private:
  static constexpr float kDegreesPerSecond = 180;

  void OnFrame(float dt) override { object().rotation += kDegreesPerSecond * dt; }
};

}  // namespace vx
