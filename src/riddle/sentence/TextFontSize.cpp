/*
 * Adds up text widths from per-font tables that are parsed once and kept in AlphabetSize, and can
 * also measure and write such a table. The sums are for the table's font size, so a caller with
 * another size must scale them.
 */
#include "riddle/sentence/TextFontSize.h"

#include "engine/Resources.h"
#include "engine/ui/Label.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Strings.h"

namespace vx {
namespace {

constexpr float kUnknownWidth = 43;

// Expects a character, a tab and a width on each line. A line with another number of fields, or
// without a number, is skipped. The first empty line ends the table, so an empty text gives no
// widths.
TextFontSize::Widths ParseWidths(const std::string& table) {
  TextFontSize::Widths widths;
  for (const std::string& line : strings::Split(table, '\n')) {
    if (line.empty()) break;
    const std::vector<std::string> fields = strings::Split(line, '\t');
    if (const auto width = strings::ToFloat(fields.back()); width && fields.size() == 2) widths[fields[0]] = *width;
  }
  return widths;
}

}  // namespace

// With A at 40 and B at 38, "AB" gives 78; a character that the table lacks adds 43.
float TextFontSize::GetSentenceSize(const std::string& sentence, const std::string& fontName) {
  float width = 0;
  for (const std::string& character : strings::Characters(sentence)) width += GetAlphaSize(character, fontName);
  return width;
}

float TextFontSize::GetAlphaSize(const std::string& alpha, const std::string& fontName) {
  const Widths& widths = GetFontSize(fontName);
  if (const auto found = widths.find(alpha); found != widths.end()) return found->second;
  Log::Error("#file error# 缺少字母尺寸 {}", alpha);  // "no width for this letter"
  return kUnknownWidth;
}

const TextFontSize::Widths& TextFontSize::GetFontSize(const std::string& fontName) {
  // The entry stays even when no table was found, so the load is not tried again for that font.
  const auto [table, isNew] = AlphabetSize->try_emplace(fontName);
  if (isNew) table->second = ParseWidths(Resources::Get().LoadText("FontSize/" + fontName).value_or(""));
  return table->second;
}

// Writes the layout that ParseWidths reads, without a line break at the end.
void TextFontSize::SaveFontSize(const Widths& widths, const std::string& fontName) {
  std::vector<std::string> lines;
  for (const auto& [character, width] : widths) {
    lines.push_back(fmt::format("{}\t{}", character, width));
    Log::Info("{}", lines.back());
  }
  const std::string table = strings::Join(lines, "\n");
  Log::Info("{}", table);
  files::Write(fmt::format("{}/{}.txt", Platform::Get().folders.persistent, fontName), table);
}

Routine TextFontSize::EachSize() {
  const Ref<Label> label = object().Get<Label>();
  for (char capital = 'A'; capital <= 'Z'; ++capital) {
    const std::string character(1, capital);
    if (measured_.contains(character)) continue;
    label->text = character;
    co_await NextFrame();
    measured_[character] = label->PreferredWidth();
  }
  SaveFontSize(measured_, label->style.font);
}

}  // namespace vx
