// What a sign-in pays, on each of its panels. A `roll` is a uniform integer from 0 to 99.
#pragma once

#include <array>
#include <string_view>

#include "engagement/signin/Prize.h"

namespace vx {

inline constexpr int kSignInCycle = 7;

/// The free card pays less than those that cost an advert.
int CardCoins(bool isFirstCard, int roll);

struct WeekTerms {
  std::array<int, kSignInCycle> coins;
  int advertMultiplier;
};
/// The seven-day panel's terms in a group of DailyRewardTest; any unknown name gives the control group's.
WeekTerms WeekTermsOf(std::string_view group);

/// A count for each Prize.
using BoxReward = std::array<int, kPrizeKinds>;
inline constexpr int kBoxCoinSpread = 5;
/// `signday` counts from 1. `extraCoins`, below `kBoxCoinSpread`, is added to a prize of coins.
BoxReward BoxRewardOf(int signday, int roll, int extraCoins);

}  // namespace vx
