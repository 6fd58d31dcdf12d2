// Sets and draws text in every script, with Pango over the game's own fonts and no others.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/Artwork.h"
#include "engine/draw/TextStyle.h"

namespace vx {

struct TextMetrics {
  Vec2 size{};
  float fontSize = 0;  ///< after shrinking to fit
  int lines = 0;
  int missingGlyphs = 0;
  std::vector<int> lineStarts;  ///< the character of the text without markup that each line starts with
};

class Typesetter {
 public:
  /// The folder holds the font files and fonts.conf.
  explicit Typesetter(const std::string& fontFolder);
  ~Typesetter();

  // The text shrinks until it fits `box`; a side of length 0 sets no limit.
  TextMetrics Measure(const std::string& text, const TextStyle& style, Vec2 box) const;
  Bitmap Draw(const std::string& text, const TextStyle& style, Color color, Vec2 box, float pixelsPerUnit) const;

 private:
  struct Fonts;
  std::unique_ptr<Fonts> fonts_;
};

}  // namespace vx
