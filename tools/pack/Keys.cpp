#include "pack/Keys.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <limits>

#include "pack/Alphabet.h"
#include "pack/Content.h"
#include "platform/Random.h"
#include "platform/Strings.h"

namespace vx {
namespace {

using Letters = std::vector<std::string>;

/// The counts that give centred rows.
constexpr std::array kKeyCounts{6, 8, 10, 12, 15, 18, 21};
/// Rows of seven touch the screen's edges, so they are the last resort.
constexpr int kComfortableKeyCount = 18;

constexpr int kGentleLevels = 10;
constexpr int kGentleDistractors = 2;
constexpr int kUsualDistractors = 4;

constexpr int kShuffleTries = 200;

std::uint32_t SeedOf(const std::string& text) {
  std::uint32_t seed = 0;
  for (const unsigned char byte : text) seed = seed * 31 + byte;
  return seed;
}

int UsualKeyCount(int letters, int answerLength, int levelNumber, Random& random) {
  const int distractors = levelNumber <= kGentleLevels ? kGentleDistractors : kUsualDistractors + random.Int(0, 2);
  const int least = std::max(std::min(letters + distractors, kComfortableKeyCount), answerLength + 1);
  const auto count = std::ranges::lower_bound(kKeyCounts, least);
  return count == kKeyCounts.end() ? kKeyCounts.back() : *count;
}

void CheckKeyCount(int count, int answerLength) {
  if (!std::ranges::binary_search(kKeyCounts, count)) {
    throw Refusal("{} keys give off-centre rows; use one of {}", count, fmt::join(kKeyCounts, ", "));
  }
  if (count <= answerLength) throw Refusal("{} keys are not more than the answer's {} characters", count, answerLength);
}

/// What is left of `keys` once the answer is spelled.
Letters SpareKeys(Letters keys, const Letters& answer) {
  for (const std::string& letter : answer) {
    const auto key = std::ranges::find(keys, letter);
    if (key == keys.end()) throw Refusal("the keys cannot spell the answer: one {} is missing", letter);
    keys.erase(key);
  }
  return keys;
}

/// Prefers letters that are not on the keyboard yet: doubles look like a hint and distract less.
std::string Distractor(const Letters& keys, const Alphabet& alphabet, Random& random) {
  constexpr int kTries = 4;
  std::string letter = alphabet.Draw(random);
  for (int tried = 1; tried < kTries && std::ranges::count(keys, letter) > 0; ++tried) letter = alphabet.Draw(random);
  return letter;
}

/// Counts the words of `pool` that stand in their own place, or just before the word that follows them in the answer.
int Giveaways(const std::vector<std::string>& pool, const std::vector<std::string>& answer) {
  int count = 0;
  for (std::size_t word = 0; word < answer.size(); ++word) {
    count += pool[word] == answer[word];
    for (std::size_t key = 1; word > 0 && key < pool.size(); ++key) {
      count += pool[key - 1] == answer[word - 1] && pool[key] == answer[word];
    }
  }
  return count;
}

}  // namespace

std::string KeyString(const std::string& answer, const std::string& wish, int levelNumber, const Alphabet& alphabet) {
  Letters keys = strings::Characters(answer);
  const auto answerLength = static_cast<int>(keys.size());
  std::erase_if(keys, [](const std::string& letter) { return letter == " " || letter == "-"; });
  if (keys.empty()) throw Refusal("the answer has no letters");

  Random random(SeedOf(answer));
  int count = 0;
  if (wish.empty()) {
    count = UsualKeyCount(static_cast<int>(keys.size()), answerLength, levelNumber, random);
  } else if (const auto wished = strings::ToInt(wish)) {
    count = *wished;
  } else {
    const Letters spare = SpareKeys(strings::Characters(wish), keys);
    keys.insert(keys.end(), spare.begin(), spare.end());
    count = static_cast<int>(keys.size());
  }
  for (const std::string& key : keys) {
    if (!alphabet.Has(key)) throw Refusal("no key has the letter \"{}\"; see alphabets.txt", key);
  }
  CheckKeyCount(count, answerLength);

  while (std::ssize(keys) < count) keys.push_back(Distractor(keys, alphabet, random));
  return strings::Join(keys);
}

std::vector<std::string> KeyWords(const std::vector<std::string>& answer, const std::vector<std::string>& extras) {
  std::vector<std::string> pool = answer;
  pool.insert(pool.end(), extras.begin(), extras.end());

  // With repeated words a perfect order may not exist, so the best of some tries is taken.
  Random random(SeedOf(strings::Join(answer)));
  std::vector<std::string> best;
  int fewest = std::numeric_limits<int>::max();
  for (int tried = 0; tried < kShuffleTries && fewest > 0; ++tried) {
    random.Shuffle(pool);
    if (const int giveaways = Giveaways(pool, answer); giveaways < fewest) {
      fewest = giveaways;
      best = pool;
    }
  }
  return best;
}

}  // namespace vx
