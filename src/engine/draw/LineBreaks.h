// Where the rules of a text's script let a line start: not inside a Thai word, not at Japanese closing punctuation.
#pragma once

#include <string>
#include <vector>

namespace vx {

/// One entry for each character, and a last one for the text's end.
std::vector<bool> AllowedLineStarts(const std::string& text);

}  // namespace vx
