/*
 * Sets the object's height from the number of its active children, then places them row by row,
 * left to right.
 */
#include "engine/ui/Grid.h"

#include <algorithm>

namespace vx {

void Grid::Arrange() {
  const auto& children = object().children();
  const auto count = static_cast<int>(std::ranges::count_if(children, &Object::IsActive));
  // Rounds up, so 7 children in 3 columns take (7 + 2) / 3 = 3 rows, and no children take 0.
  const int rows = (count + columns - 1) / columns;
  object().size.y = static_cast<float>(rows) * pitch.y;

  const Rect area = object().LocalRect();
  const Vec2 first{area.Centre().x - static_cast<float>(columns - 1) * pitch.x / 2, area.max.y - pitch.y / 2};
  int index = 0;
  for (const auto& child : children) {
    if (!child->IsActive()) continue;
    child->position = first + Vec2(index % columns, -(index / columns)) * pitch;
    ++index;
  }
}

}  // namespace vx
