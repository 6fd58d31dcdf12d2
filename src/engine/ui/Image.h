// Draws a sprite over its object's rectangle, multiplied by its colour. Without a sprite it draws nothing.
#pragma once

#include "engine/draw/Sprite.h"
#include "engine/ui/Graphic.h"

namespace vx {

class Image : public Graphic {
 public:
  enum class FillFrom { Left, Centre };

  explicit Image(Sprite sprite = {}) : sprite(std::move(sprite)) {}

  Sprite sprite;
  float fill = 1;  ///< the share of its width that shows
  FillFrom fillFrom = FillFrom::Left;

  /// Gives the object the sprite's own size.
  void SetNativeSize();

 private:
  void Draw(Painter& painter) override;
};

}  // namespace vx
