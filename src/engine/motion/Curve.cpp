#include "engine/motion/Curve.h"

#include <algorithm>

#include "engine/Geometry.h"

namespace vx {

float Curve::At(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Keyframe& last = *(next - 1);
  return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace vx
