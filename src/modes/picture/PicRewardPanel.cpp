/*
 * Deals out nine rewards when created, then pays them in order as chests are opened with keys.
 * Each opening moves the reward index on, spends a key and adds to an uncollected total; when no
 * more can be opened, the way on is offered. A video refills the keys, and collecting hands the
 * total to the coin panel and leaves for home.
 */
#include "modes/picture/PicRewardPanel.h"

#include "analytics/reporters/ModeReport.h"
#include "platform/Platform.h"
#include "services/ads/AdManager.h"
#include "shell/coins/CoinPanel.h"
#include "shell/popups/PanelManager.h"
#include "shell/transition/CutAnim.h"

namespace vx {
namespace {

constexpr int kFirstDrawnLevel = 4;
constexpr std::array kFixedRewards{10, 5, 20, 5, 5, 20, 50, 5, 5};
constexpr float kPopInTime = 0.25f;
constexpr float kLeaveDelay = 1.25f;

}  // namespace

// The bounds add up: of 100 rolls, 15 give 15 coins, 40 give 10, 40 give 5, 4 give 20 and one
// gives 50.
int PicRewardPanel::RewardFor(int roll) {
  return roll < 15 ? 15 : roll < 55 ? 10 : roll < 95 ? 5 : roll < 99 ? 20 : 50;
}

void PicRewardPanel::OnCreated() {
  RewardTable::OnPayout(RewardId::PictureChest, *this, &PicRewardPanel::OnADReward);
  SetKeyCount(kKeys);
  SetReward();
  SetTotalReward();
  ResetBox();
}

// Runs from OnCreated alone, so `level` must be set before then to count.
void PicRewardPanel::SetReward() {
  rewardArr = kFixedRewards;
  if (level < kFirstDrawnLevel) return;
  for (int& reward : rewardArr) reward = RewardFor(Platform::Get().random.Int(0, 100));
}

void PicRewardPanel::Open() { PanelManager::single->OpenPicRewardPanel(); }

void PicRewardPanel::Close() {
  PanelManager::single->ClosePicRewardPanel(kPopupTime, {*this, &PicRewardPanel::ResetBox});
}

void PicRewardPanel::ResetBox() {
  for (const auto& box : rewardBoxes) box->Reset();
}

void PicRewardPanel::SetKeyCount(int count) {
  keyCount = count;
  picKeyItem->SetKeyCount(count);
}

void PicRewardPanel::SetTotalReward() { totalRewardText->text = "X" + std::to_string(totalreward); }

int PicRewardPanel::OnOpenBox() {
  const int reward = rewardArr.at(boxCount++);
  totalreward += reward;
  SetKeyCount(keyCount - 1);
  SetTotalReward();
  // Asked after both counts have moved: the third opening leaves no key, the ninth no chest.
  if (!CanOpenBox()) ShowButton();
  return reward;
}

void PicRewardPanel::ShowButton() {
  // With all nine open no video is offered, and btn_noAD appears at full size without popping in.
  const bool hasChestsLeft = boxCount < kChests;
  const bool offersVideo = hasChestsLeft && AdManager::HasRewardedAd();
  btn_AD->SetActive(offersVideo);
  btn_noAD->SetActive(!offersVideo);
  if (!hasChestsLeft) return;
  Object& offer = offersVideo ? *btn_AD : *btn_noAD;
  offer.SetScale(0);
  ScaleTo(offer, 1, kPopInTime);
}

void PicRewardPanel::OnClickAD() { AdManager::_instance->UserChoseToWatchAd(RewardId::PictureChest); }

void PicRewardPanel::OnADReward() {
  PictureModeReport::Report_GetKeyByAd();
  if (boxCount == kChests) return;  // the coins must stay within reach
  // Set to three, not raised by three.
  SetKeyCount(kKeys);
  btn_AD->SetActive(false);
  btn_noAD->SetActive(false);
}

void PicRewardPanel::GetReward() {
  if (totalreward == 0) return;
  // The exchange empties the total as it is paid, so a second tap finds 0 and returns above.
  CoinPanel::single->AddCoin_New(std::exchange(totalreward, 0));
  // Keys from a video that began now would arrive after the scene has gone.
  btn_AD->SetActive(false);
  CallAfter(kLeaveDelay, &PicRewardPanel::BackToHome);
}

void PicRewardPanel::BackToHome() { CutAnim::single->LoadScene_Start(); }

}  // namespace vx
