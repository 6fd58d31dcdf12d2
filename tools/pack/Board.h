// Which answers the game's two letter boards can lay out.
#pragma once

#include <vector>

namespace vx {

enum class Board {
  Riddle,   ///< riddles, daily riddles and emoji levels
  Picture,  ///< picture and phrase levels
};

/// Whether words of these lengths stay on the screen, in at most two lines.
bool FitsBoard(Board board, const std::vector<int>& wordLengths);

}  // namespace vx
