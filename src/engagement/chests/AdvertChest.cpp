/*
 * Offers coins for an advert and, once they are earned, brings the collected chest back.
 */
#include "engagement/chests/AdvertChest.h"

#include "engagement/chests/MilestoneChest.h"
#include "shell/coins/CoinPanel.h"

namespace vx {

void AdvertChest::SetReward(int coins) {
  reward = coins;
  rewardTxt->text = "x" + std::to_string(coins);
}

void AdvertChest::OnClick() {
  if (GetBoxState()) AskForAdvert();
}

void AdvertChest::Earn() {
  CoinPanel::single->AddCoin_New(reward);
  // With the offer closed, ShowAdBox no longer puts this chest in the other's place.
  SetBoxState(false);
  chest->Show();
  Hide();
}

}  // namespace vx
