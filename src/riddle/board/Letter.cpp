#include "riddle/board/Letter.h"

#include "platform/Strings.h"
#include "riddle/board/BoardStyle.h"

namespace vx {
namespace {

constexpr Vec2 kSize{88.2f};

}  // namespace

void Letter::InitLetter(const std::string& text) { keyText->text = value = strings::Characters(text).at(0); }

void Letter::SetSTransform(float xpadding, int valueLength) {
  object().position = kRiddleBoard.Directed({(valuenum - (valueLength - 1) / 2.0f) * xpadding, 0});
  object().size = kSize;
}

void Letter::SetTransform(float xpadding, float ypadding, const std::vector<std::string>& phase,
                          const std::string& answer, int word) {
  wordIndex = word;
  object().position = GetPosition(phase, answer, xpadding, ypadding);
  object().size = kSize;
}

int Letter::GetPosBase(const std::vector<std::string>& phase) {
  const WordLengths words = LengthsOf(phase);
  lines_ = WordLines::Of(words);
  const int line = valuenum < lines_.lineLength[0] ? 0 : 1;
  const int first = line == 0 ? 0 : lines_.lineCount[0];
  const float mid = lines_.Width(line) / 2;

  midIndex = 0;
  float start = 0;
  for (int word = first; word < first + lines_.lineCount[line]; ++word) {
    if (start <= mid && mid < start + words[word]) midIndex = word;
    start += word == first ? words[word] + 0.5f : words[word - 1] + 0.5f;
  }
  return line;
}

Vec2 Letter::GetPosition(const std::vector<std::string>& phase, const std::string& answer, float xpadding,
                         float ypadding) {
  const int line = GetPosBase(phase);
  const int column = line == 0 ? valuenum : valuenum - lines_.lineLength[0];
  const float x = column - (lines_.Width(line) - 1) / 2 + (wordIndex - midIndex) * 0.5f;
  const float y = line == 1 ? -0.5f : lines_.lineLength[0] == strings::Length(answer) ? 0 : 0.5f;
  return kRiddleBoard.Directed({x * xpadding, y * ypadding});
}

}  // namespace vx
