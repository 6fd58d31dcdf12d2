/*
 * Runs one round of card rewards, from dealing to payment. Showing the panel deals the cards and
 * zeroes the sum, AddReward makes it grow, and the first turned card brings up the claim buttons.
 * Both claims end in GetReward, which signs the day, pays the sum and closes. They share
 * gotReward, which keeps a round from being paid twice.
 */
#include "engagement/signin/NewDailypanel.h"

#include "core/state/MPlayerPrefs.h"
#include "core/state/PlayerKeyManager.h"
#include "engagement/signin/DailyPanel.h"
#include "platform/Platform.h"
#include "services/ads/ADloading.h"
#include "services/ads/AdManager.h"
#include "shell/LiveMode.h"
#include "shell/coins/CoinPanel.h"

namespace vx {
namespace {

constexpr float kButtonsFadeTime = 1.5f;
constexpr float kClosesAfter = 0.35f;

}  // namespace

void NewDailypanel::OnCreated() {
  single = this;
  RewardTable::OnPayout(RewardId::SignInCard, *this, &NewDailypanel::OnCardADReward);
  RewardTable::OnPayout(RewardId::SignInClaim, *this, &NewDailypanel::AdClaim_Callback);
  Close();
}

void NewDailypanel::Open() {
  MPlayerPrefs::SetInt(PlayerKeyManager::tutorialstep, -1);
  object().SetActive(true);
}

void NewDailypanel::OnShown() {
  Init();
  // The cards open at the next level, whose clock must not count the time spent on them.
  if (LiveMode::current) LiveMode::current->SetCovered(true);
}

void NewDailypanel::OnHidden() {
  if (LiveMode::current) LiveMode::current->SetCovered(false);
}

void NewDailypanel::Init() {
  gotReward = false;
  totalReward = 0;
  InitCards();
  buttons->SetActive(false);
  invitation->SetActive(true);
}

void NewDailypanel::InitCards() {
  int idx = 0;
  for (const Ref<DailyCard>& card : cards) card->InitCard(idx++);
}

int NewDailypanel::GetCardRewardCount() const {
  // A sum of zero marks the first card. A card pays at least 5, so once that is added, later draws
  // use the higher table.
  return CardCoins(totalReward <= 0, Platform::Get().random.Int(0, 100));
}

void NewDailypanel::AddReward(int count) {
  totalReward += count;
  totalText->text = std::to_string(totalReward);
}

void NewDailypanel::AfterClickFirstCard() {
  for (const Ref<DailyCard>& card : cards) {
    if (!card->IsTurned()) card->SetNeedWatchAd(true);
  }
  invitation->SetActive(false);
  // Only hidden buttons start from nothing; doing this again for a later card would make them
  // blink.
  if (!buttons->IsActive()) buttons->opacity = 0;
  buttons->SetActive(true);
  FadeGroupTo(buttons, 1, kButtonsFadeTime);
}

void NewDailypanel::OnClickClaim() {
  if (!gotReward) GetReward();
}

void NewDailypanel::OnClickAdClaim() {
  if (gotReward) return;
  if (AdManager::_instance->rewardedAdIsLoaded()) {
    AdManager::_instance->UserChoseToWatchAd(RewardId::SignInClaim);
  } else {
    ADloading::single->WaitingForRewardAD(*this, &NewDailypanel::OnClickAdClaim);
  }
}

void NewDailypanel::AdClaim_Callback() {
  if (gotReward) return;
  // Adding the sum to itself doubles it, in the label too: 25 becomes 50.
  AddReward(totalReward);
  GetReward();
}

void NewDailypanel::GetReward() {
  Sign();
  CoinPanel::single->AddCoin_New(totalReward);
  // Both claims stay closed from here on, also during the 0.35 seconds in which the buttons are
  // still on screen.
  gotReward = true;
  CallAfter(kClosesAfter, &NewDailypanel::Close);
}

void NewDailypanel::Sign() { DailyPanel::single->SetData1(); }

}  // namespace vx
