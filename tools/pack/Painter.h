// Paints the marks of a recipe.
#pragma once

#include <vector>

#include "pack/Canvas.h"
#include "pack/Recipe.h"

namespace vx {

class Typesetter;

/// Goes up with every change to the look of a recipe, so that the pictures of earlier builds are painted again.
inline constexpr int kPainterVersion = 1;

/// Throws `Refusal` for a glyph that the fonts lack, and for a mark that the frame would cut.
Canvas PaintMarks(const std::vector<Mark>& marks, Vec2 size, const Typesetter& typesetter);

}  // namespace vx
