/*
 * Paints the filled share of the sprite, and can fit the object to the sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/draw/Painter.h"

namespace vx {

void Image::SetNativeSize() {
  if (sprite) object().size = sprite.NativeSize();
}

void Image::Draw(Painter& painter) {
  if (!sprite || fill <= 0) return;
  const float shown = std::min(fill, 1.0f);
  // A fill of 0.4 from the centre shows the width from 0.3 to 0.7.
  const float start = fillFrom == FillFrom::Centre ? (1 - shown) / 2 : 0;
  painter.Paint(sprite.artwork(), object().LocalRect(), color, {start, start + shown});
}

}  // namespace vx
