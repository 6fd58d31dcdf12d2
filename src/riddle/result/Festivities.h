// What moves around the level-complete panel while it is shown: a turning light and two bouncing figures.
#pragma once

#include "engine/scene/Object.h"

namespace vx {

class Festivities : public Component {
 public:
  Ref<Object> lighting;
  Ref<Object> lama1, lama2;  ///< the figures

 private:
  void OnShown() override { PanelAnim(); }
  void PanelAnim();
  Routine LightAnim();
  Routine LamaAnim();

  float t = 0;  // the phase of the bounce, from 0 to 1
};

}  // namespace vx
