// Shows the smoothed frame time and the frame rate in the label on its object.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class FPS : public Component {
 private:
  void OnFrame(float dt) override;

  float smoothed_ = 0;
};

}  // namespace vx
