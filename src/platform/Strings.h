// Text helpers. All text is UTF-8, and a "character" is one code point.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vx::strings {

/// One string per character.
std::vector<std::string> Characters(std::string_view text);
int Length(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);
bool IsValidUtf8(std::string_view text);
/// Unicode normal form C.
std::string Normalized(std::string_view text);
/// Whether the first character of `text` is a mark that belongs to the letter before it.
bool IsCombiningMark(std::string_view text);

/// Keeps empty pieces, so the result is never empty.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator = "");
std::string_view Trimmed(std::string_view text);
std::string Replaced(std::string_view text, std::string_view what, std::string_view with);
/// Puts the values in place of "{0}", "{1}" and so on. Safe for patterns that come from translations.
std::string Filled(std::string_view pattern, const std::vector<std::string>& values);
/// Percent-encodes everything but letters, digits and "-._~".
std::string PercentEncoded(std::string_view text);

/// The whole text (blanks around it allowed) as a number, with a decimal point in every locale.
std::optional<int> ToInt(std::string_view text);
std::optional<float> ToFloat(std::string_view text);

}  // namespace vx::strings
