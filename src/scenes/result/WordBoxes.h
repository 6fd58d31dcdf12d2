// Rows of word boxes, for the sentence levels and the level-complete panel.
#pragma once

#include "scenes/kit/Kit.h"

namespace vx {

enum class WordBoxUse {
  Played,  ///< cream, takes taps, and has a well behind it
  Solved,  ///< green, only to be read
};

/// An object with a SentenceLayout whose rows are at most `width` wide. Boxes are 115 high and their rows 128 apart.
ui::Node BuildWordBoxes(Object& parent, const Theme& theme, WordBoxUse use, float width);

}  // namespace vx
