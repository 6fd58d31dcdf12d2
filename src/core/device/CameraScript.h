// Draws the camera back on tall screens, so that the designed width always fits.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class CameraScript : public Component {
 public:
  static inline Ref<CameraScript> _instance;
  static constexpr float devWidth = 10.8f;  ///< in world units

 private:
  void OnCreated() override;
};

}  // namespace vx
