/*
 * Checks how keys are made up for a spelled answer and how words are pooled for a sentence. Both
 * tests look at rules the result must keep instead of fixed extra letters or a fixed word order.
 */
#include <gmock/gmock.h>

#include "engine/draw/Typesetter.h"
#include "pack/Alphabet.h"
#include "pack/Content.h"
#include "pack/Keys.h"
#include "platform/Strings.h"

namespace vx {
namespace {

TEST(Keys, TheCountFollowsTheAnswerAndTheLevel) {
  const Typesetter typesetter(VEXTORA_ASSETS_DIR "/Fonts");
  Content content(VEXTORA_CONTENT_DIR, {}, typesetter);
  const Alphabet english = Alphabet::ReadAll(content).at("English");
  // More keys are needed than the answer has characters, blanks and hyphens included. CHOCOLATE
  // BISCUIT has 17, so 18 keys do; with an S it has 18, so it gets 17 letters and 4 more.
  const struct {
    const char* answer;
    int level;
    const char* pattern;
  } kCases[] = {
      {"SUN", 1, "SUN[A-Z]{3}"},
      {"CLOCK", 5, "CLOCK[A-Z]{3}"},
      {"CLOCK", 50, "CLOCK[A-Z]{5}"},
      {"UP-TO-DATE", 2, "UPTODATE[A-Z]{4}"},                    // ten keys would only equal the answer's length
      {"CHOCOLATE BISCUIT", 50, "CHOCOLATEBISCUIT[A-Z]{2}"},    // 18 will do
      {"CHOCOLATE BISCUITS", 50, "CHOCOLATEBISCUITS[A-Z]{4}"},  // 18 will not
  };
  for (const auto& [answer, level, pattern] : kCases) {
    const std::string keys = KeyString(answer, "", level, english);
    EXPECT_THAT(keys, testing::MatchesRegex(pattern));
    // The same arguments must give the same keys again.
    EXPECT_EQ(KeyString(answer, "", level, english), keys);
  }
}

TEST(Keys, ASentencesPoolHasNoWordInItsPlaceOrBeforeItsFollower) {
  const std::vector<std::string> answer = Words("THE EARLY BIRD GETS THE WORM");
  const std::vector<std::string> pool = KeyWords(answer, {"WHY"});
  ASSERT_THAT(pool, testing::UnorderedElementsAreArray(Words("THE EARLY BIRD GETS THE WORM WHY")));
  // The pool has seven words and the answer six, so pool[i + 1] stays in range.
  for (std::size_t i = 0; i < answer.size(); ++i) {
    EXPECT_NE(pool[i], answer[i]);
    EXPECT_THAT(strings::Join(answer, " "), testing::Not(testing::HasSubstr(pool[i] + " " + pool[i + 1])));
  }
}

}  // namespace
}  // namespace vx
