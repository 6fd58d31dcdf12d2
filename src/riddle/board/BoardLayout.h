// Where keys and slots stand, around the middle of their block. Callers mirror the result for Arabic.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace vx {

using WordLengths = std::vector<int>;

WordLengths LengthsOf(const std::vector<std::string>& words);

/// The distance between two keys in a theme.
float KeyPitch(int themeID);
/// One row up to 5 keys, two up to 12, three beyond.
int KeyRows(int count);
/// A count that does not divide evenly spills into a further row.
Vec2 KeyPosition(int index, int count, float pitch);

struct SlotPlace {
  Vec2 position{};
  float scale = 1;
};

/// Up to two words a line; a single long word shrinks to the width of nine slots.
std::vector<SlotPlace> RiddleSlotPlaces(const WordLengths& words);
/// Words flow into two lines of ten slots.
std::vector<SlotPlace> PictureSlotPlaces(const WordLengths& words);

/// Words packed into two lines of ten letters, with half a letter between two words.
struct WordLines {
  /// Words that would open a third line stay on the second.
  static WordLines Of(const WordLengths& words);

  /// In letters, gaps included.
  float Width(int line) const;

  std::array<int, 2> lineLength{};  ///< letters
  std::array<int, 2> lineCount{};   ///< words
};

}  // namespace vx
