/*
 * Reads content files line by line and collects what is wrong with them. A reader or a check
 * throws Refusal; ForEachLine catches it, records it with the file and line number, and goes on,
 * so one run can report many bad lines. Other exceptions pass through and end the reading.
 */
#include "pack/Content.h"

#include <algorithm>

#include "engine/draw/Typesetter.h"
#include "platform/Files.h"
#include "platform/Strings.h"

namespace vx {

std::vector<std::string> ContentLine::Fields() const {
  std::vector<std::string> fields;
  for (const std::string& field : strings::Split(text, '|')) {
    // The field is stored before the test, so the size is its number counted from 1: "a | | b"
    // reports field 2.
    if (fields.emplace_back(strings::Trimmed(field)).empty()) throw Refusal("field {} is empty", fields.size());
  }
  return fields;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words = strings::Split(text, ' ');
  std::erase(words, "");
  return words;
}

bool Content::HasLanguage(const std::string& language) const { return std::ranges::count(languages_, language) > 0; }

bool Content::Has(const std::string& file) const { return files::Exists(PathOf(file)); }

void Content::ForEachLine(const std::string& file, const std::function<void(const ContentLine&)>& read) {
  const auto bytes = files::Read(PathOf(file));
  if (!bytes) return Refuse(PathOf(file), "the file cannot be read");

  int number = 0;
  for (const std::string& line : strings::Split(*bytes, '\n')) {
    // Counted before blank lines and comments are skipped, so that a refusal names the line as an
    // editor shows it.
    ++number;
    const std::string_view text = strings::Trimmed(line);
    if (text.empty() || text.starts_with('#')) continue;
    const std::string place = fmt::format("{}:{}", PathOf(file), number);
    try {
      if (!strings::IsValidUtf8(text)) throw Refusal("the line is not UTF-8");
      // The packed files use tabs to separate words and fields.
      if (std::ranges::any_of(text, [](unsigned char byte) { return byte < ' '; })) {
        throw Refusal("the line holds a tab or another control character");
      }
      read({place, strings::Normalized(text)});
    } catch (const Refusal& refusal) {
      Refuse(place, refusal.what());
    }
  }
}

void Content::CheckGlyphs(const std::string& text) {
  for (const std::string& character : strings::Characters(text)) {
    const bool isAscii = character.size() == 1;
    // A character is remembered once it has passed, so it is measured only once however often it
    // occurs.
    if (isAscii || drawable_.contains(character)) continue;
    if (typesetter_.Measure(character, {}, {}).missingGlyphs > 0) {
      throw Refusal("the fonts lack a glyph for \"{}\"", character);
    }
    drawable_.insert(character);
  }
}

void Content::Refuse(const std::string& place, const std::string& reason) {
  refusals_.push_back(place + ": " + reason);
}

}  // namespace vx
