// A flash: each time it is shown, its image swells and fades.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class coinefect : public Component {
 public:
  float s = 1.7f;  ///< the scale at which it ends

 private:
  void OnShown() override;
};

}  // namespace vx
