/*
 * Converts between screen pixels, counted from the top left, and canvas units, centred with y
 * upwards.
 */
#include "engine/scene/Viewport.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

constexpr Vec2 kFlipY{1, -1};

Vec2 Pixels(ScreenSize screen) { return Vec2(screen.width, screen.height); }

}  // namespace

float Viewport::PixelsPerUnit() const {
  const Vec2 fit = Pixels(screen) / kReferenceSize;
  // Blends the width and height ratios by powers: match 0 follows the width, 1 the height, and
  // ratios 2 and 0.5 at match 0.5 give 1.
  return fit.x * std::pow(fit.y / fit.x, std::clamp(match, 0.0f, 1.0f));
}

Vec2 Viewport::CanvasSize() const { return Pixels(screen) / PixelsPerUnit(); }

Vec2 Viewport::ScreenToCanvas(Vec2 pixel) const { return (pixel - Pixels(screen) / 2.0f) * kFlipY / PixelsPerUnit(); }

Vec2 Viewport::CanvasToScreen(Vec2 point) const { return point * PixelsPerUnit() * kFlipY + Pixels(screen) / 2.0f; }

}  // namespace vx
