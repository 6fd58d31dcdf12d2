/*
 * Lays the active children out around x = 0, each with room for its largest scale since it was
 * last shown.
 */
#include "shell/widgets/CentredRow.h"

#include <algorithm>

namespace vx {

void CentredRow::OnLateFrame() {
  const auto roomOf = [this](const Object& place) {
    float& grown = largestScale_[&place];
    grown = place.IsActive() ? std::max(grown, place.scale.x) : 0;
    return grown * pitch_;
  };
  // With a pitch of 100 and two children at scale 1, x starts at -100 and they land at -50 and 50.
  float x = 0;
  for (const auto& place : object().children()) x -= roomOf(*place) / 2;
  for (const auto& place : object().children()) {
    place->position.x = x + roomOf(*place) / 2;
    x += roomOf(*place);
  }
}

}  // namespace vx
