/*
 * Prepares a chest at each level start and offers it half a second later if the player is poor
 * enough and an advert is loaded. The advert's payout marks the coins as owed and starts the
 * opening animation, whose end pays them. gotReward uses up the chest, while owesCoins_ tracks the
 * payment, so the two may differ while the chest opens.
 */
#include "engagement/surprise/SurprisePanel.h"

#include "analytics/experiments/Experiments.h"
#include "core/state/GameCommon.h"
#include "core/state/MPlayerPrefs.h"
#include "engagement/PercentDraw.h"
#include "services/ads/AdManager.h"
#include "shell/coins/CoinPanel.h"
#include "shell/popups/PanelManager.h"
#include "shell/widgets/AnimationEventScript.h"

namespace vx {
namespace {

constexpr const char* kCountKey = "SurpriseBox_Count";
// Matched by place with the chances below: 20 coins come up half the time, 50 coins once in
// twenty, and the average is 25.25.
constexpr int kCoins[]{20, 25, 35, 50};
constexpr float kChances[]{50, 30, 15, 5};
constexpr int kMostCoinsOfThePoor = 14;

constexpr float kOfferAfter = 0.5f;
constexpr float kCloseButtonAfter = 1;
constexpr float kCloseAfter = 0.3f;

}  // namespace

int SurprisePanel::adcount() { return MPlayerPrefs::GetOrCreateInt(kCountKey, 0); }

void SurprisePanel::OnCreated() {
  RewardTable::OnPayout(RewardId::SurpriseChest, *this, &SurprisePanel::OnAdCallback);
  boxAnimEvent->onAnimationEnd.Join(*this, &SurprisePanel::GetReward);
  closedBox_ = boxImg->sprite;
  ResetBox();
}

void SurprisePanel::OnLevelStart() {
  ResetBox();
  // A level restarted within the half second would otherwise leave two offers pending.
  CancelCall(&SurprisePanel::Open);
  CallAfter(kOfferAfter, &SurprisePanel::Open);
}

void SurprisePanel::ResetBox() {
  gotReward = false;
  InitRewardCount();
}

void SurprisePanel::InitRewardCount() {
  rewardCount = kCoins[DrawByPercent(kChances)];
  rewardTxt->text = std::to_string(rewardCount);
}

bool SurprisePanel::CanWatch() const { return !gotReward && AdManager::_instance->rewardedAdIsLoaded(); }

void SurprisePanel::Open() {
  if (!TestSurpriseChest.Is("Surprise") || GameCommon::totalCoin() > kMostCoinsOfThePoor || !CanWatch()) return;
  PanelManager::single->OpenSurprisePanel();
  close->SetScale(0);
  ScaleTo(close, 1, kPopupTime).Delay(kCloseButtonAfter);
  adbtn->Play();
}

void SurprisePanel::OnClickAD() {
  if (CanWatch()) AdManager::_instance->UserChoseToWatchAd(RewardId::SurpriseChest);
}

void SurprisePanel::OnAdCallback() {
  gotReward = owesCoins_ = true;
  adbtn->Stop();
  // A hidden chest does not move, so its opening would never end.
  object().IsShown() ? boxAnimEvent->Play() : GetReward();
}

void SurprisePanel::OnHidden() {
  // The back key may have cut the opening short.
  if (!object().IsDoomed()) GetReward();
}

// The end of the animation and the hiding of the panel both lead here, in either order. Taking the
// debt first lets only one of them pay, and makes the hiding caused by Close harmless.
void SurprisePanel::GetReward() {
  if (!std::exchange(owesCoins_, false)) return;
  CoinPanel::single->AddCoin_New(rewardCount);
  MPlayerPrefs::AddInt(kCountKey, 1);
  CallAfter(kCloseAfter, &SurprisePanel::Close);
}

void SurprisePanel::OnClickClose() {
  // Declining uses up the chest, so Open refuses it until the next reset. Once the advert has paid
  // out, the click does nothing and the panel closes by way of GetReward.
  if (!std::exchange(gotReward, true)) Close();
}

void SurprisePanel::Close() { PanelManager::single->CloseSurprisePanel(); }

}  // namespace vx
