/*
 * Lays the cells out anew each late frame, so the others close up as soon as a button is hidden.
 */
#include "shell/home/ModeBlock.h"

#include <algorithm>

namespace vx {

void ModeBlock::OnLateFrame() {
  const auto isTaken = [](const auto& cell) { return std::ranges::any_of(cell->children(), &Object::IsActive); };
  const auto taken = std::ranges::count_if(object().children(), isTaken);
  int place = 0;
  for (const auto& cell : object().children()) {
    if (!isTaken(cell)) continue;
    // Of three taken cells, places 0 and 1 get -0.5 and 0.5; place 2 has none after it and gets 0.
    const float column = place % 2 == 1 ? 0.5f : place + 1 < taken ? -0.5f : 0;
    cell->position = Vec2{column, -(place++ / 2)} * pitch_;
  }
}

}  // namespace vx
