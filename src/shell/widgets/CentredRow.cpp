#include "shell/widgets/CentredRow.h"

namespace vx {

void CentredRow::OnLateFrame() {
  const auto roomOf = [this](const Object& place) { return place.IsActive() ? place.scale.x * pitch_ : 0; };
  float x = 0;
  for (const auto& place : object().children()) x -= roomOf(*place) / 2;
  for (const auto& place : object().children()) {
    place->position.x = x + roomOf(*place) / 2;
    x += roomOf(*place);
  }
}

}  // namespace vx
