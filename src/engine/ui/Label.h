// Draws text in its object's rectangle, shrunk until it fits. A side of length 0 sets no limit.
#pragma once

#include <memory>
#include <string>

#include "engine/draw/TextStyle.h"
#include "engine/draw/Typesetter.h"
#include "engine/ui/Graphic.h"
#include "platform/RunLocal.h"

namespace vx {

class Artwork;

class Label : public Graphic {
 public:
  explicit Label(std::string text = "", TextStyle style = {}) : text(std::move(text)), style(std::move(style)) {}

  /// In logical order; may hold <color=#rrggbb> and <size=60> markup.
  std::string text;
  TextStyle style;

  /// The language of the game's texts, a BCP 47 tag, for the labels whose style names none.
  static inline RunLocal<std::string> language;

  /// The width of the text at full size, without wrapping.
  float PreferredWidth() const;
  /// The text as it is drawn in the object's rectangle: its lines, and its size after shrinking.
  TextMetrics Metrics() const;

 private:
  class Lettering;

  /// The style with the language that breaks its lines.
  TextStyle DrawnStyle() const;

  void Draw(Painter& painter) override;

  std::shared_ptr<const Lettering> lettering_;
};

}  // namespace vx
