// Fits the canvas to the screen's height, instead of its width, on screens wider than 9:16.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class CanvasScale : public Component {
 public:
  /// The viewport's `match` for a screen of this width over height.
  static float MatchFor(float aspect);

 private:
  void OnCreated() override;
};

}  // namespace vx
