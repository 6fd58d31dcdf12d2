// Makes a pointing hand bob above the place where it starts. To point somewhere else, move its parent.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class hand : public Component {
 private:
  void OnStarted() override;
  void OnFrame(float dt) override;

  // The heights that it is moving from and to.
  float from_ = 0;
  float to_ = 0;
};

}  // namespace vx
