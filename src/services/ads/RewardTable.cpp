#include "services/ads/RewardTable.h"

#include "platform/Guarded.h"
#include "platform/Log.h"
#include "shell/coins/CoinPanel.h"

namespace vx {

// Both work on a copy of the entry, since its action may register anew.

void RewardTable::Pay(RewardId id) {
  const bool isListed = id >= RewardId::DoubleSignIn && id <= RewardId::QuizTryAgain;
  if (const Entry entry = (*payouts)[id]; entry.panel) {
    Guarded(entry.action);
  } else if (!isListed && CoinPanel::single) {
    CoinPanel::single->AddCoin_New(kCoins);
  } else {
    Log::Warning("Reward {} is not paid: its panel is gone", static_cast<int>(id));
  }
}

void RewardTable::Dismiss(RewardId id) {
  const Entry entry = (*dismissals)[id];
  if (!entry.action) return;
  if (!entry.panel) throw std::runtime_error(fmt::format("the panel of reward {} is gone", static_cast<int>(id)));
  entry.action();
}

}  // namespace vx
