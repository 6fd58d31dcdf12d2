/*
 * Decides from the word lengths alone whether an answer fits, by breaking it into lines in a
 * different way for each board.
 */
#include "pack/Board.h"

namespace vx {
namespace {

constexpr int kRiddleLine = 9;
/// A single word shrinks to the line; beyond this its slots are too small to tap.
constexpr int kLongestSingleWord = 14;

constexpr float kPictureLine = 10;
constexpr float kPictureGap = 0.5f;

bool FitsRiddleBoard(const std::vector<int>& words) {
  const auto fit = [](int top, int bottom) { return top <= kRiddleLine && bottom <= kRiddleLine; };
  switch (words.size()) {
    case 1: return words[0] <= kLongestSingleWord;
    case 2: return fit(words[0], words[1]);
    case 3:
      // Lengths 4, 4 and 6 go 8 over 6. With 5, 4 and 3 the first two make 9, which is not below
      // the limit, so they go 5 over 7.
      return words[0] + words[1] < kRiddleLine ? fit(words[0] + words[1], words[2])
                                               : fit(words[0], words[1] + words[2]);
    case 4: return fit(words[0] + words[1], words[2] + words[3]);
    default: return false;
  }
}

bool FitsPictureBoard(const std::vector<int>& words) {
  int lines = 1;
  float used = 0;
  for (const int word : words) {
    if (word > kPictureLine) return false;
    // The gap is added after a word but matters only if another follows: 6 and 4 need 10.5 and
    // take two lines, while a single 10 fits on one.
    if (used + word > kPictureLine) {
      ++lines;
      used = 0;
    }
    used += word + kPictureGap;
  }
  return lines <= 2;
}

}  // namespace

bool FitsBoard(Board board, const std::vector<int>& wordLengths) {
  return board == Board::Riddle ? FitsRiddleBoard(wordLengths) : FitsPictureBoard(wordLengths);
}

}  // namespace vx
