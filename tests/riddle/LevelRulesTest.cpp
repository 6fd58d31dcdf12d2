/*
 * Checks two rules by static calls with plain values: which hint prices apply and after which
 * levels a promotion is due.
 */
#include <gmock/gmock.h>

#include "riddle/boosters/HintShower.h"
#include "riddle/level/MainPass.h"

namespace vx {
namespace {

TEST(Prices, ABucketGoesBeforeThePlanAndUnknownOnesFallBack) {
  using Prices = HintShower::Prices;
  EXPECT_EQ(HintShower::PricesFor({}, 0), (Prices{15, 35, 50}));
  EXPECT_EQ(HintShower::PricesFor({}, 2), (Prices{50, 100, 150}));
  EXPECT_EQ(HintShower::PricesFor(2, 1), (Prices{30, 50, 100}));
  // Bucket 4 does not give way to plan 2, which would cost 50, 100 and 150; it gets the same
  // prices as the unknown plan -1.
  EXPECT_EQ(HintShower::PricesFor(4, 2), (Prices{15, 25, 50}));
  EXPECT_EQ(HintShower::PricesFor({}, -1), (Prices{15, 25, 50}));
}

TEST(MainPass, TheCrossPromotionThinsOut) {
  std::vector<int> followed;
  for (const int passed : {1, 9, 10, 11, 12, 99, 100, 102, 104, 105}) {
    if (MainPass::IsPushDue(passed + 1, passed)) followed.push_back(passed);
  }
  EXPECT_THAT(followed, testing::ElementsAre(1, 9, 12, 99, 105));
}

}  // namespace
}  // namespace vx
