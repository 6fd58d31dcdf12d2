// Derives what the player chooses from. The draws depend on the answer alone, so packing again changes nothing.
#pragma once

#include <string>
#include <vector>

namespace vx {

class Alphabet;

/// The answer's letters in order, which the tutorial relies on, and then the distractors. `wish` is empty, a key count
/// or the exact keys. Early levels get fewer distractors. Throws `Refusal`.
std::string KeyString(const std::string& answer, const std::string& wish, int levelNumber, const Alphabet& alphabet);

/// A sentence's words and the extra ones, mixed so that the pool does not read like the answer.
std::vector<std::string> KeyWords(const std::vector<std::string>& answer, const std::vector<std::string>& extras);

}  // namespace vx
