// How a piece of text is set. Lengths are canvas units.
#pragma once

#include <optional>
#include <string>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace vx {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 48;
  std::string font;  ///< a name from fonts.conf; empty for the default
  Align align = Align::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wraps = false;  ///< breaks long lines, as well as shrinking them
  Color outlineColor = kClearBlack;
  float outlineWidth = 0;
  Color shadowColor = kClearBlack;
  Vec2 shadowOffset{};
  float shadowWidth = 0;             ///< the shadow's own outline
  std::optional<Color> bottomColor;  ///< makes the letters a vertical gradient down to it
  float letterSpacing = 0;
  float lineSpacing = 0;
  std::string language;  ///< a BCP 47 tag, which tells where lines may break; empty for English

  bool operator==(const TextStyle&) const = default;
};

}  // namespace vx
