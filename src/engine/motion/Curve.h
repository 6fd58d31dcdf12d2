// A value over time, given by keyframes.
#pragma once

#include <vector>

#include "engine/motion/Ease.h"

namespace vx {

struct Keyframe {
  float time;
  float value;
  Ease ease = Ease::InOutSine;  ///< of the way from the keyframe before to this one
};

struct Curve {
  std::vector<Keyframe> keys;  ///< at least one, in time order

  /// Holds the first and the last value outside the keyframes.
  float At(float time) const;
};

}  // namespace vx
