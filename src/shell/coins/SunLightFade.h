// A light that breathes: its image dims and brightens for ever.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class SunLightFade : public Component {
 private:
  void OnStarted() override;
};

}  // namespace vx
