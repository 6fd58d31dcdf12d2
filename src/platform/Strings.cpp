/*
 * Works on UTF-8 text one code point at a time, with GLib for decoding, case, normal forms and
 * escaping. Characters, Length and the case mappings share ForEachCharacter, which cuts one
 * Character after another off the front, so a broken byte is carried through instead of ending the
 * walk. Numbers are parsed by ToNumber, which Filled also relies on to read its placeholders. No
 * state is kept between calls.
 */
#include "platform/Strings.h"

#include <glib.h>

#include <charconv>
#include <cmath>

namespace vx::strings {
namespace {

/// The first character of a text. A byte that is not valid UTF-8 counts as one character, and is passed on unchanged.
struct Character {
  // For a broken or cut-off sequence GLib returns (gunichar)-1 or -2, which IsValid rejects, so
  // `bytes` falls back to a single byte. The text must not be empty.
  explicit Character(std::string_view text)
      : code(g_utf8_get_char_validated(text.data(), std::ssize(text))),
        bytes(text.substr(0, IsValid() ? g_unichar_to_utf8(code, nullptr) : 1)) {}

  bool IsValid() const { return g_unichar_validate(code) != 0; }

  // Declared before `bytes`, because members are initialised in this order and `bytes` needs the
  // code.
  gunichar code;
  std::string_view bytes;
};

template <class Visit>
void ForEachCharacter(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const Character character(text);
    visit(character);
    text.remove_prefix(character.bytes.size());
  }
}

/// One character for one, whatever the locale: an answer keeps its number of letters, so "ß" does not become "SS".
std::string Mapped(std::string_view text, gunichar (*map)(gunichar)) {
  std::string mapped;
  ForEachCharacter(text, [&](const Character& character) {
    // Six bytes are the most that g_unichar_to_utf8 writes.
    char bytes[6];
    mapped +=
        character.IsValid() ? std::string_view(bytes, g_unichar_to_utf8(map(character.code), bytes)) : character.bytes;
  });
  return mapped;
}

// Takes ownership of a GLib string, which must not be null.
std::string Adopted(gchar* text) {
  std::string copy = text;
  g_free(text);
  return copy;
}

template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
  text = Trimmed(text);
  // std::from_chars takes no leading plus, so "+5" loses it here. "+-5" keeps it and fails, where
  // stripping it would let the text pass as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Refuses overflow, leftovers as in "12px", and the "inf" and "nan" that from_chars reads as
  // floats.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  ForEachCharacter(text, [&](const Character& character) { characters.emplace_back(character.bytes); });
  return characters;
}

int Length(std::string_view text) {
  int length = 0;
  ForEachCharacter(text, [&](const Character&) { ++length; });
  return length;
}

std::string ToUpper(std::string_view text) { return Mapped(text, g_unichar_toupper); }

std::string ToLower(std::string_view text) { return Mapped(text, g_unichar_tolower); }

bool EqualIgnoringCase(std::string_view a, std::string_view b) { return ToUpper(a) == ToUpper(b); }

bool IsValidUtf8(std::string_view text) {
  return text.empty() || g_utf8_validate_len(text.data(), text.size(), nullptr);
}

std::string Normalized(std::string_view text) {
  // GLib returns null for invalid text, which Adopted could not copy, so such text comes back as
  // it is.
  if (text.empty() || !IsValidUtf8(text)) return std::string(text);
  return Adopted(g_utf8_normalize(text.data(), std::ssize(text), G_NORMALIZE_NFC));
}

bool IsCombiningMark(std::string_view text) {
  if (text.empty()) return false;
  const Character first(text);
  return first.IsValid() && g_unichar_ismark(first.code);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (true) {
    const std::size_t end = text.find(separator);
    pieces.emplace_back(text.substr(0, end));
    // The last piece is whatever follows the last separator, even nothing: "a," gives "a" and "".
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += separator;
    text += pieces[i];
  }
  return text;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && g_ascii_isspace(text.front())) text.remove_prefix(1);
  while (!text.empty() && g_ascii_isspace(text.back())) text.remove_suffix(1);
  return text;
}

std::string Replaced(std::string_view text, std::string_view what, std::string_view with) {
  std::string result;
  // An empty search text would be found at 0 forever, so nothing is replaced then. Inserted text
  // is not searched again.
  while (!what.empty()) {
    const std::size_t at = text.find(what);
    if (at == std::string_view::npos) break;
    result.append(text.substr(0, at)).append(with);
    text.remove_prefix(at + what.size());
  }
  return result.append(text);
}

std::string Filled(std::string_view pattern, const std::vector<std::string>& values) {
  // One pass, so that a value which itself holds "{1}" stays as it is.
  std::string text;
  while (!pattern.empty()) {
    const std::size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
    // For "{12}" `close` is 3, and the two characters between the braces are read. An unclosed
    // brace or a non-number gives -1 and, like an index beyond the values, is copied as it stands.
    const int index = close == std::string_view::npos ? -1 : ToInt(pattern.substr(1, close - 1)).value_or(-1);
    if (index >= 0 && index < std::ssize(values)) {
      text += values[index];
      pattern.remove_prefix(close + 1);
    } else {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

std::string PercentEncoded(std::string_view text) {
  if (text.empty()) return "";
  return Adopted(g_uri_escape_bytes(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr));
}

std::optional<int> ToInt(std::string_view text) { return ToNumber<int>(text); }

std::optional<float> ToFloat(std::string_view text) { return ToNumber<float>(text); }

}  // namespace vx::strings
