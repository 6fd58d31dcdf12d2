// Draws text in its object's rectangle, shrunk until it fits. A side of length 0 sets no limit.
#pragma once

#include <memory>
#include <string>

#include "engine/draw/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace vx {

class Artwork;

class Label : public Graphic {
 public:
  explicit Label(std::string text = "", TextStyle style = {}) : text(std::move(text)), style(std::move(style)) {}

  /// In logical order; may hold <color=#rrggbb> and <size=60> markup.
  std::string text;
  TextStyle style;

  /// The width of the text at full size, without wrapping.
  float PreferredWidth() const;

 private:
  class Lettering;

  void Draw(Painter& painter) override;

  std::shared_ptr<const Lettering> lettering_;
};

}  // namespace vx
