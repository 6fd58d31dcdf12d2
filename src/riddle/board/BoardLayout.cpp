/*
 * Computes key and slot positions from counts and word lengths alone, with upper rows at larger y.
 * Riddle boards choose how many words go on top and then place each line, while picture boards
 * first pack the words through WordLines. Both return one place per letter in the order of the
 * answer.
 */
#include "riddle/board/BoardLayout.h"

#include <numeric>
#include <span>

#include "platform/Strings.h"

namespace vx {
namespace {

constexpr float kSlotPitch = 110;
constexpr float kLineHeight = 115;
constexpr float kWordShift = 0.16f * kSlotPitch;
constexpr int kSlotsPerLine = 9;

constexpr std::array<float, 2> kPicturePitch{106, 103};
constexpr float kPictureLineY = 63;
constexpr float kLettersPerLine = 10;
constexpr float kWordGap = 0.5f;

/// Centres the line on its first two words.
void AddRiddleLine(std::vector<SlotPlace>& places, std::span<const int> words, float y) {
  const int centred = words[0] + (words.size() > 1 ? words[1] : 0);
  const int letters = std::accumulate(words.begin(), words.end(), 0);
  for (int slot = 0; slot < letters; ++slot) {
    // Words of 3 and 4 letters put slot 2 at -127.6 and slot 3 at 17.6: the usual 110 apart, plus
    // 17.6 from each side as the gap.
    const float shift = words.size() == 1 ? 0 : slot < words[0] ? -kWordShift : kWordShift;
    places.push_back({{(slot - (centred - 1) / 2.0f) * kSlotPitch + shift, y}});
  }
}

}  // namespace

WordLengths LengthsOf(const std::vector<std::string>& words) {
  WordLengths lengths;
  for (const std::string& word : words) lengths.push_back(strings::Length(word));
  return lengths;
}

float KeyPitch(int themeID) { return themeID == 0 ? 142 : 151; }

int KeyRows(int count) { return count <= 5 ? 1 : count <= 12 ? 2 : 3; }

Vec2 KeyPosition(int index, int count, float pitch) {
  const int rows = KeyRows(count);
  const int perRow = count / rows;
  const int row = index / perRow;
  const float topRow = rows == 3 ? 1 : 0.5f;
  // Of 12 keys, index 7 is in row 1, column 1, which gives x = 1 - 3 + 0.5 = -1.5 and y = -0.5
  // pitches. The count must not be zero, since `perRow` is a divisor.
  return Vec2{index % perRow - count / (2.0f * rows) + 0.5f, topRow - row} * pitch;
}

std::vector<SlotPlace> RiddleSlotPlaces(const WordLengths& words) {
  std::vector<SlotPlace> places;
  // 4 and 4 letters share a line, 5 and 4 do not. Four or more words put two on top whatever their
  // length.
  const bool twoFitALine = words.size() > 1 && words[0] + words[1] < kSlotsPerLine;
  const std::size_t onTop = twoFitALine || words.size() > 3 ? 2 : 1;
  if (onTop == words.size()) {
    AddRiddleLine(places, words, 0);
  } else {
    AddRiddleLine(places, std::span(words).first(onTop), kLineHeight / 2);
    AddRiddleLine(places, std::span(words).subspan(onTop), -kLineHeight / 2);
  }
  if (words.size() == 1 && words[0] > kSlotsPerLine) {
    // Twelve letters give 0.75. Positions are scaled too, so the pitch shrinks with the slots,
    // from 110 to 82.5.
    const float scale = static_cast<float>(kSlotsPerLine) / words[0];
    for (SlotPlace& place : places) place = {place.position * scale, scale};
  }
  return places;
}

std::vector<SlotPlace> PictureSlotPlaces(const WordLengths& words) {
  const WordLines lines = WordLines::Of(words);
  const std::array<float, 2> height{lines.lineLength[1] == 0 ? 0 : kPictureLineY, -kPictureLineY};
  std::vector<SlotPlace> places;
  auto word = words.begin();
  for (const int line : {0, 1}) {
    // 3 and 4 letters are 7.5 wide with their gap, so the letter centres run from -3.25 to 3.25.
    float x = (1 - lines.Width(line)) / 2;
    for (int i = 0; i < lines.lineCount[line]; ++i, ++word, x += kWordGap) {
      for (int letter = 0; letter < *word; ++letter) places.push_back({{x++ * kPicturePitch[line], height[line]}});
    }
  }
  return places;
}

WordLines WordLines::Of(const WordLengths& words) {
  WordLines lines;
  int line = 0;
  for (const int length : words) {
    // 5 and 4 letters with their gap make 9.5 and fit, while 5 and 5 make 10.5 and open the second
    // line.
    if (lines.lineLength[line] + length + lines.lineCount[line] * kWordGap > kLettersPerLine) line = 1;
    lines.lineLength[line] += length;
    ++lines.lineCount[line];
  }
  return lines;
}

float WordLines::Width(int line) const { return lineLength[line] + (lineCount[line] - 1) * kWordGap; }

}  // namespace vx
