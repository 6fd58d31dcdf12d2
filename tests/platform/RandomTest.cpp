/*
 * Pins the exact draws for a known seed and the bounds of a range.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "platform/Random.h"

namespace vx {
namespace {

TEST(Random, ASeedGivesTheSameDrawsOnEveryMachine) {
  Random random(5489);  // mt19937 begins 3499211612, 581869302, 3890346734
  // A draw is the lower bound plus a remainder: 3499211612 % 100 is 12, then 10 + 581869302 % 10
  // is 12 again.
  EXPECT_EQ(random.Int(0, 100), 12);
  EXPECT_EQ(random.Int(10, 20), 12);
  EXPECT_EQ(random.Int(INT_MIN, INT_MAX), 1742863086);
}

TEST(Random, DrawsFillTheirRangeAndStayInIt) {
  Random random(1);
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) {
    drawn.insert(random.Int(-1, 2));
    EXPECT_NEAR(random.Float(3, 1), 2, 1);
  }
  // The upper bound 2 is excluded.
  EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
  EXPECT_EQ(random.Int(4, 4), 4);
}

}  // namespace
}  // namespace vx
