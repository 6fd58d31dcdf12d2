/*
 * Holds the sign-in reward tables as plain functions: the caller supplies the roll, so the same
 * arguments give the same reward.
 */
#include "engagement/signin/SignInRewards.h"

#include <algorithm>

#include "engagement/PercentDraw.h"

namespace vx {

int CardCoins(bool isFirstCard, int roll) {
  // One pick indexes both tables, so on the same roll a later card pays 5 more than the first.
  static constexpr float kChances[]{40, 40, 20};
  static constexpr int kFirstCard[]{5, 10, 15};
  static constexpr int kLaterCards[]{10, 15, 20};
  const int pick = PickByPercent(kChances, static_cast<float>(roll));
  return isFirstCard ? kFirstCard[pick] : kLaterCards[pick];
}

WeekTerms WeekTermsOf(std::string_view group) {
  if (group == "E1") return {{20, 20, 40, 20, 20, 40, 80}, 3};
  if (group == "E2") return {{15, 15, 30, 15, 15, 30, 60}, 4};
  if (group == "E3") return {{10, 10, 20, 10, 10, 20, 40}, 5};
  return {{25, 25, 50, 25, 25, 50, 100}, 2};
}

BoxReward BoxRewardOf(int signday, int roll, int extraCoins) {
  // Over the first week the coins grow, and the single magnifier gives way to the better items.
  const int day = std::min(signday, kSignInCycle);
  const int coinsBelow = 70;
  // On day 1 both limits are 100, so rolls 70 to 99 give one magnifier. On day 7 they are 70 and
  // 85: no single magnifier is left, 70 to 84 give two, and 85 to 99 one trash item.
  const int oneMagnifierBelow = 105 - 5 * day;
  const int twoMagnifiersBelow = oneMagnifierBelow + 5 * ((day - 1) / 2);
  if (roll < coinsBelow) return {2 * day + 21 + extraCoins, 0, 0};
  if (roll < oneMagnifierBelow) return {0, 1, 0};
  if (roll < twoMagnifiersBelow) return {0, 2, 0};
  return {0, 0, 1};
}

}  // namespace vx
