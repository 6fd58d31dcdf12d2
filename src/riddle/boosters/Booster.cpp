/*
 * Finds the storage key and the price of a booster in one table, and settles a purchase with an
 * owned item before any coins.
 */
#include "riddle/boosters/Booster.h"

#include "core/state/GameCommon.h"
#include "core/state/GameData.h"
#include "core/state/MPlayerPrefs.h"
#include "core/state/PlayerKeyManager.h"
#include "riddle/boosters/HintShower.h"
#include "shell/coins/CoinPanel.h"

namespace vx {
namespace {

constexpr int kSideWordPrice = 25;

struct Terms {
  const char* itemKey;
  int price;
};

// Rows follow the order of the `Booster` enum, which indexes them. The table is built at each
// call, so it carries the prices HintShower holds at that moment. A tip has no key.
Terms TermsOf(Booster booster) {
  const Terms terms[]{{PlayerKeyManager::revealItems, HintShower::price1},
                      {PlayerKeyManager::removeItems, HintShower::price2},
                      {nullptr, HintShower::price3},
                      {"SkipNumbers", HintShower::price3},
                      {"LeftNumbers", kSideWordPrice},
                      {"RightNumbers", kSideWordPrice}};
  return terms[static_cast<int>(booster)];
}

}  // namespace

int PriceOf(Booster booster) { return TermsOf(booster).price; }

int OwnedItems(Booster booster) {
  const char* key = TermsOf(booster).itemKey;
  return key ? MPlayerPrefs::GetOrCreateInt(key, 0) : 0;
}

// Not for a tip, which has no key to store under.
void SetOwnedItems(Booster booster, int count) { MPlayerPrefs::SetInt(TermsOf(booster).itemKey, count); }

// A negative step marks the end of the tutorial.
bool IsTutorialOver() { return MPlayerPrefs::GetInt(PlayerKeyManager::tutorialstep) < 0; }

bool AreBoostersFree() { return !IsTutorialOver() && GameData::level() <= kLastGuidedLevel; }

bool CanPayFor(Booster booster, int itemNums) { return itemNums > 0 || GameCommon::totalCoin() >= PriceOf(booster); }

bool PayFor(Booster booster, int itemNums) {
  if (!CanPayFor(booster, itemNums)) return false;
  if (itemNums > 0) {
    // Writes back the caller's number less one, so 3 becomes 2; `itemNums` has to be the current
    // stock.
    SetOwnedItems(booster, itemNums - 1);
  } else {
    CoinPanel::single->SpendCoin(PriceOf(booster));
  }
  return true;
}

}  // namespace vx
