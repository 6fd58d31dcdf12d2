// The shapes that a movement can take between its start and its end.
#pragma once

namespace vx {

enum class Ease {
  Linear,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InBack,
  OutBack,
  OutBounce
};

/// How far the "back" eases swing past their ends, unless told otherwise.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The progress at time `t`; exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace vx
