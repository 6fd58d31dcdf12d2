/*
 * Turns a roll into an index by adding up the chances.
 */
#include "engagement/PercentDraw.h"

#include "platform/Platform.h"

namespace vx {

int PickByPercent(std::span<const float> chances, float roll) {
  float sum = 0;
  for (std::size_t i = 0; i < chances.size(); ++i) {
    sum += chances[i];
    // With chances of 50, 30 and 20, a roll of 60 passes 50 and stops at 80, giving 1.
    if (sum > roll) return static_cast<int>(i);
  }
  return 0;
}

int DrawByPercent(std::span<const float> chances) {
  return PickByPercent(chances, Platform::Get().random.Float(0, 100));
}

}  // namespace vx
