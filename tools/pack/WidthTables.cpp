/*
 * Lists, for each font, the width of A to Z and of every character in the given words. The
 * characters are collected once, with the text they must follow, and then measured in each font.
 * Where a combining mark needs its carrier, the width is the difference of two measurements.
 */
#include "pack/WidthTables.h"

#include <algorithm>
#include <array>

#include "engine/draw/Typesetter.h"
#include "platform/Strings.h"

namespace vx {
namespace {

constexpr std::array kFontNames{"ARLRDBD", "GenJyuuGothic-Bold", "AvenirNextLTPro-Demi", "Avenir Next Bold",
                                "Arial-Unicode-Bold"};
constexpr float kFontSize = 60;

/// Each character with what it is measured after: nothing, or for a combining mark a letter that carries it, since a
/// mark alone is drawn on a dotted circle.
std::map<std::string, std::string> CharactersWithCarriers(const std::vector<std::string>& words) {
  std::map<std::string, std::string> carriers;
  for (char letter = 'A'; letter <= 'Z'; ++letter) carriers.emplace(std::string(1, letter), "");
  for (const std::string& word : words) {
    std::string carrier;
    for (const std::string& character : strings::Characters(word)) {
      if (!strings::IsCombiningMark(character)) carrier.clear();
      // The first appearance of a character sets its carrier. A second mark on the same letter is
      // measured after the letter and the first mark together.
      carriers.emplace(character, carrier);
      carrier += character;
    }
  }
  return carriers;
}

}  // namespace

PackedFiles MeasureWidthTables(const std::vector<std::string>& words, const Typesetter& typesetter) {
  const auto carriers = CharactersWithCarriers(words);
  PackedFiles files;
  for (const char* font : kFontNames) {
    const TextStyle style{.size = kFontSize, .font = font};
    const auto widthOf = [&](const std::string& text) { return typesetter.Measure(text, style, {}).size.x; };
    std::vector<std::string> lines;
    for (const auto& [character, carrier] : carriers) {
      // If a letter is 30 wide and still 30 with its mark, the mark gets 0.0. A mark that narrows
      // the text is raised to 0 as well.
      const float width = widthOf(carrier + character) - (carrier.empty() ? 0 : widthOf(carrier));
      lines.push_back(fmt::format("{}\t{:.1f}", character, std::max(width, 0.0f)));
    }
    files[fmt::format("FontSize/{}.txt", font)] = strings::Join(lines, "\n");
  }
  return files;
}

}  // namespace vx
