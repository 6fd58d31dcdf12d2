// Plays a particle effect wherever the finger comes down, in every scene of the run.
#pragma once

#include "engine/scene/Object.h"

namespace vx {

class ClickEffect : public Component {
 public:
  Template effectGo;  ///< an object with Particles

 private:
  void OnCreated() override { object().KeepAcrossScenes(); }
  void OnFrame(float dt) override;
};

}  // namespace vx
