// Lays out its object's active children in rows from the top, and makes the object as high as they need.
#pragma once

#include "engine/scene/Object.h"

namespace vx {

class Grid : public Component {
 public:
  Grid(int columns, Vec2 pitch) : columns(columns), pitch(pitch) {}

  int columns;
  Vec2 pitch;  ///< from one cell's centre to the next

  /// Happens in every frame; call it when the places or the height are needed sooner.
  void Arrange();

 private:
  void OnShown() override { Arrange(); }
  void OnLateFrame() override { Arrange(); }
};

}  // namespace vx
