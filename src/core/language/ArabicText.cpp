/*
 * Rewrites a text character by character, dropping vowel marks on request and replacing digits,
 * and tells from the stored language whether Arabic is in use.
 */
#include "core/language/ArabicText.h"

#include <algorithm>
#include <array>

#include "core/state/MPlayerPrefs.h"
#include "platform/Strings.h"

namespace vx {
namespace {

// The order matters, since an entry's index is its value: "٣" stands at index 3 and is written as
// "3".
constexpr std::array<std::string_view, 10> kHinduDigits{"٠", "١", "٢", "٣", "٤", "٥", "٦", "٧", "٨", "٩"};

/// Fathatan to sukun, and the small alef. UTF-8 sorts like the code points.
bool IsVowelMark(std::string_view character) {
  return (character >= "\u064B" && character <= "\u0652") || character == "\u0670";
}

}  // namespace

bool IsArabic() { return MPlayerPrefs::GetLanguage() == "Arabic"; }

std::string ShapeArabic(std::string_view text, VowelMarks marks) {
  std::string shaped;
  for (const std::string& character : strings::Characters(text)) {
    if (marks == VowelMarks::Hidden && IsVowelMark(character)) continue;
    const auto digit = std::ranges::find(kHinduDigits, character);
    shaped += digit == kHinduDigits.end() ? character : std::to_string(digit - kHinduDigits.begin());
  }
  return shaped;
}

}  // namespace vx
