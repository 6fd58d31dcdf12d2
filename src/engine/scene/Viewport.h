// How the screen's pixels map onto the canvas, and how much of the world the camera sees.
#pragma once

#include "engine/Geometry.h"
#include "platform/Device.h"

namespace vx {

struct Viewport {
  /// The canvas of a 9:16 screen.
  static constexpr Vec2 kReferenceSize{1080, 1920};

  ScreenSize screen;
  /// 0 keeps the reference width and 1 the reference height; values between blend, values outside are clamped.
  float match = 0;
  /// Half the height that the camera sees, in world units.
  float cameraHalfHeight = kReferenceSize.y / 2 / kWorldUnit;

  Vec2 CanvasSize() const;
  // Screen points are pixels from the top left.
  Vec2 ScreenToCanvas(Vec2 pixel) const;
  Vec2 CanvasToScreen(Vec2 point) const;
  float PixelsPerUnit() const;
};

}  // namespace vx
