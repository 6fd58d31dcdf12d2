/*
 * Reads each language's letters into two forms: ranges, which say what an answer may hold, and a
 * bag, from which distractors are drawn. A letter goes into the bag as often as its group weighs,
 * so a plain random index gives the weighted chance. A refused line is recorded by Content, and
 * reading goes on.
 */
#include "pack/Alphabet.h"

#include <algorithm>
#include <array>

#include "pack/Content.h"
#include "platform/Random.h"
#include "platform/Strings.h"

namespace vx {
namespace {

/// Of the common, ordinary, rare and answer-only letters.
constexpr std::array kWeights{5, 3, 1, 0};

}  // namespace

std::map<std::string, Alphabet> Alphabet::ReadAll(Content& content) {
  std::map<std::string, Alphabet> alphabets;
  content.ForEachLine("alphabets.txt", [&](const ContentLine& line) {
    const std::vector<std::string> fields = line.Fields();
    if (fields.size() != 1 + kWeights.size()) {
      throw Refusal("expected: language | common | ordinary | rare | in answers only");
    }
    Alphabet alphabet;
    for (std::size_t group = 0; group < kWeights.size(); ++group) {
      for (const std::string& word : Words(fields[1 + group])) {
        const std::vector<std::string> letters = strings::Characters(word);
        // Only the group of weight 0 takes ranges: "a-z" is one range there, but three separate
        // letters in the other groups.
        if (kWeights[group] == 0 && letters.size() == 3 && letters[1] == "-") {
          alphabet.ranges_.emplace_back(letters[0], letters[2]);
          continue;
        }
        for (const std::string& letter : letters) {
          alphabet.ranges_.emplace_back(letter, letter);
          alphabet.bag_.insert(alphabet.bag_.end(), kWeights[group], letter);
        }
      }
    }
    if (!alphabets.emplace(fields[0], std::move(alphabet)).second) throw Refusal("{} is listed twice", fields[0]);
  });
  return alphabets;
}

bool Alphabet::Has(const std::string& letter) const {
  // UTF-8 sorts as its code points do.
  return std::ranges::any_of(ranges_,
                             [&](const auto& range) { return range.first <= letter && letter <= range.second; });
}

// For an alphabet from ReadAll the bag is not empty: Fields refuses empty fields, so the weighted
// groups bring at least 5 + 3 + 1 = 9 entries.
const std::string& Alphabet::Draw(Random& random) const { return bag_[random.Int(0, static_cast<int>(bag_.size()))]; }

}  // namespace vx
