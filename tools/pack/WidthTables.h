// Measures the tables from which the game sizes the word boxes of sentence levels.
#pragma once

#include <string>
#include <vector>

#include "pack/Content.h"

namespace vx {

class Typesetter;

/// One table for each of the game's font names, with A to Z and every character of `words`.
PackedFiles MeasureWidthTables(const std::vector<std::string>& words, const Typesetter& typesetter);

}  // namespace vx
