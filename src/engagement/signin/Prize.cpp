/*
 * Adds items to their stored counters and sends coins through the coin panel, which a count of
 * zero or less never reaches.
 */
#include "engagement/signin/Prize.h"

#include "core/state/MPlayerPrefs.h"
#include "core/state/PlayerKeyManager.h"
#include "shell/coins/CoinPanel.h"

namespace vx {

void PayPrize(Prize prize, int count) {
  if (prize != Prize::Coins) {
    MPlayerPrefs::AddInt(prize == Prize::Magnifier ? PlayerKeyManager::revealItems : PlayerKeyManager::removeItems,
                         count);
  } else if (count > 0) {
    CoinPanel::single->AddCoin_Old(count, nullptr);
  }
}

}  // namespace vx
