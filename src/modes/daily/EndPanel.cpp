#include "modes/daily/EndPanel.h"

#include "modes/daily/DailyReports.h"
#include "services/ads/AdManager.h"
#include "shell/coins/CoinPanel.h"
#include "shell/popups/PanelManager.h"
#include "shell/transition/CutAnim.h"

namespace vx {
namespace {

constexpr int kCoinsPerStar = 10;
constexpr int kConsolationCoins = 5;
constexpr float kCoinFlightTime = 1.9f;

}  // namespace

void EndPanel::OnCreated() { RewardTable::OnPayout(RewardId::DailyResult, *this, &EndPanel::RewardPanelIn); }

void EndPanel::SetPoint(int starsWon) {
  DailyReports::Report_StarCount(starsWon);
  point = starsWon;
  const bool won = point != 0;
  reward = won ? point * kCoinsPerStar : kConsolationCoins;
  rewardText->text = std::to_string(reward);
  ribbon->sprite = won ? ribbon_normal : ribbon_grey;
  centerSqur->sprite = won ? center_normal : center_fail;
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->sprite = i < point ? star_Normal : star_Grey;
}

Routine EndPanel::Present(int starsWon) {
  single->SetPoint(starsWon);
  // The manager would refuse it, and leave the player on a finished run with no way on.
  while (PanelManager::single->activePanel) co_await NextFrame();
  PanelManager::single->OpenEndPanel();
}

void EndPanel::OnShown() {
  const bool hasAdvert = AdManager::HasRewardedAd();
  adGroup->SetActive(hasAdvert);
  collect->SetActive(!hasAdvert);
}

void EndPanel::Collect() {
  if (reward == 0) return BackHome();
  CoinPanel::single->AddCoin_New(std::exchange(reward, 0), {0, rewardText->object().CanvasPosition().y});
  CallAfter(kCoinFlightTime, &EndPanel::BackHome);
}

void EndPanel::BackHome() { CutAnim::single->LoadScene_Start(); }

void EndPanel::WatchAds() {
  // Once the coins are collected the scene is about to go, and the advert's reward would find no panel.
  if (reward != 0) AdManager::_instance->UserChoseToWatchAd(RewardId::DailyResult);
}

void EndPanel::RewardPanelIn() { CoinPanel::single->AddCoin_New(RewardTable::kCoins); }

}  // namespace vx
