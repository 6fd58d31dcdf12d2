// The block of mode buttons under Play. Each child is the cell of one mode; those whose button is hidden take no room.
#pragma once

#include "engine/scene/Object.h"

namespace vx {

class ModeBlock : public Component {
 public:
  explicit ModeBlock(Vec2 pitch) : pitch_(pitch) {}

 private:
  /// Two cells to a row, downwards from the origin; one that is left over stands in the middle.
  void OnLateFrame() override;

  Vec2 pitch_;
};

}  // namespace vx
