/*
 * Places the letter tiles of a phrase around the middle of their block, in the reading direction.
 * SetSTransform lays out a single row, while SetTransform breaks the words into as many lines as
 * they need. Both work from `valuenum`, which has to be set beforehand.
 */
#include "riddle/board/Letter.h"

#include "engine/draw/LineBreaks.h"
#include "riddle/board/BoardStyle.h"

namespace vx {
namespace {

constexpr Vec2 kSize{88.2f};
constexpr int kLineLetters = 10;
constexpr float kWordGap = 0.5f;

}  // namespace

// Keeps only the first grapheme, and at(0) throws if there is none.
void Letter::InitLetter(const std::string& text) { keyText->text = value = Graphemes(text).at(0); }

void Letter::SetSTransform(float xpadding, int valueLength) {
  object().position = kRiddleBoard.Directed({(valuenum - (valueLength - 1) / 2.0f) * xpadding, 0});
  object().size = kSize;
}

void Letter::SetTransform(float xpadding, float ypadding, const std::vector<std::string>& phase, int word) {
  wordIndex = word;
  object().position = GetPosition(phase, xpadding, ypadding);
  object().size = kSize;
}

std::vector<Letter::Line> Letter::GetPosBase(const std::vector<std::string>& phase) {
  std::vector<Line> lines(1);
  for (const std::string& word : phase) {
    const int length = static_cast<int>(Graphemes(word).size());
    // 5 and 4 letters with their gap make 9.5 and share a line, while 5 and 5 make 10.5 and do
    // not.
    if (lines.back().lineLength + length + kWordGap * lines.back().lineCount > kLineLetters) lines.emplace_back();
    lines.back().lineLength += length;
    ++lines.back().lineCount;
  }
  return lines;
}

Vec2 Letter::GetPosition(const std::vector<std::string>& phase, float xpadding, float ypadding) const {
  const std::vector<Line> lines = GetPosBase(phase);
  int row = 0;
  int column = valuenum;
  int word = wordIndex;
  // Takes whole lines off until the letter's own is reached. With words of 6 and 5 letters, letter
  // 7 ends in row 1 at column 1, and x is 1 - 2 = -1. A `valuenum` past the last letter makes at()
  // throw.
  for (; column >= lines.at(row).lineLength; ++row) {
    column -= lines[row].lineLength;
    word -= lines[row].lineCount;
  }
  const float x = column - (lines[row].lineLength - 1) / 2.0f + (word - (lines[row].lineCount - 1) / 2.0f) * kWordGap;
  const float y = (std::ssize(lines) - 1) / 2.0f - row;
  return kRiddleBoard.Directed({x * xpadding, y * ypadding});
}

}  // namespace vx
