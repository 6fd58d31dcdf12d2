// Reads the recipe of a level's picture. content/README.md describes the notation.
#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace vx {

struct Pigment {
  Color top;
  Color bottom;
  Color edge;
};

/// One thing on a picture.
struct Mark {
  enum class Kind { Emoji, Lettering, Box, Line, Arrow };

  Kind kind = Kind::Lettering;
  std::string text;
  Vec2 extent{};   ///< a box's size, or the way from a line's start to its end
  Vec2 at{};       ///< its centre, from the picture's centre, y up
  float size = 0;  ///< an emoji's width, the font size, a box's corner radius or a line's width
  float turn = 0;  ///< degrees, anticlockwise
  float opacity = 1;
  bool mirrored = false;
  Pigment pigment{};
};

/// What the pictures of one kind have in common.
struct PictureFormat {
  const char* folder;
  Vec2 size;
  bool onCards = false;  ///< each term of a sum lies on a coloured card
};

/// The marks from back to front. Throws `Refusal`.
std::vector<Mark> ReadRecipe(const std::string& recipe, const PictureFormat& format);

}  // namespace vx
