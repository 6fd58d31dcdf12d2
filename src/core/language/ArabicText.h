// Prepares Arabic text for display. It stays in logical order: the typesetter joins and orders it when it is drawn.
#pragma once

#include <string>
#include <string_view>

namespace vx {

/// Whether the current language is Arabic.
bool IsArabic();
/// Along the x axis: -1 for Arabic, else 1.
inline float ReadingDirection() { return IsArabic() ? -1 : 1; }

enum class VowelMarks { Shown, Hidden };

/// Keeps or drops the vowel marks, and writes all digits as Western ones, like the game's counters.
std::string ShapeArabic(std::string_view text, VowelMarks marks = VowelMarks::Shown);

}  // namespace vx
