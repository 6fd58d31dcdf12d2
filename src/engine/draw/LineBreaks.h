// Where the rules of a text's script let it be cut: into lines, not inside a Thai word nor before Japanese closing
// punctuation; and into the clusters that a reader sees as one letter, so that a mark stays with its letter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx {

/// One entry for each character, and a last one for the text's end. `language` is a BCP 47 tag such as "th".
std::vector<bool> AllowedLineStarts(const std::string& text, const std::string& language);
/// The text cut into grapheme clusters: น้ำใจ gives น้ำ, ใ and จ.
std::vector<std::string> Graphemes(std::string_view text);

}  // namespace vx
