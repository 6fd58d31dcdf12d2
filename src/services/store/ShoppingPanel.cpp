/*
 * Runs the coin shop: it keeps the advert button in step with the adverts, starts purchases and
 * presents what they grant. A tap on a pack goes to the Purchaser, and the completed purchase
 * comes back through ReCharge or AdsFree. Advert and pack coins both end in Pay, which leaves the
 * credit and the flying coins to the CoinPanel. Getcoin is a separate path with its own coins and
 * count-up. The balance lives in GameCommon, and the labels here are copies that must be refreshed
 * after a change.
 */
#include "services/store/ShoppingPanel.h"

#include <algorithm>

#include "analytics/reporters/FlurryMsg.h"
#include "core/device/AudioManager.h"
#include "core/state/GameCommon.h"
#include "platform/Log.h"
#include "services/ads/AdManager.h"
#include "services/store/Purchaser.h"
#include "shell/LiveMode.h"
#include "shell/coins/CoinAnim.h"
#include "shell/coins/CoinPanel.h"
#include "shell/popups/PanelManager.h"

namespace vx {
namespace {

constexpr int kGiftCoins = 10;
constexpr float kGiftTime = 2.1f;
constexpr float kShrunkScale = 0.05f;

constexpr int kThrownCoins = 6;
constexpr float kThrowInterval = 0.15f;
constexpr float kThrownScale = 1.4f;
constexpr float kLandingTime = 1.2f;

constexpr float kCountDelay = 0.66f;
constexpr int kCountSteps = 15;
constexpr float kCountStepTime = 0.08f;
constexpr float kCountSettleTime = 0.1f;

}  // namespace

void ShoppingPanel::OnCreated() {
  RewardTable::OnPayout(RewardId::Shop, *this, &ShoppingPanel::RewardPanelIn);
  RewardTable::OnDismissal(RewardId::Shop, *this, &ShoppingPanel::ButtonUnact);
  // Without an advert manager there is no loading event to join, and the button then follows what
  // OnShown finds.
  if (AdManager::_instance) AdManager::_instance->rewardedAd->OnSuccess.Join(*this, [this](auto&&...) { ButtonAct(); });
}

void ShoppingPanel::OnShown() {
  freebtn->SetActive(!AdManager::AdvertsRemoved());
  thanks->SetActive(AdManager::AdvertsRemoved());
  if (LiveMode::current) LiveMode::current->SetCovered(true);
  Publish();
  coin1->text = std::to_string(GameCommon::totalCoin());
  SetAdvertReady(AdManager::HasRewardedAd());
}

void ShoppingPanel::OnHidden() {
  if (object().IsActive()) return;  // it goes with its scene
  // Writes the final balance to both labels, which also cuts short a count-up that is still
  // running.
  RefreshCoin();
  if (LiveMode::current) LiveMode::current->SetCovered(false);
  // Coins may still be in flight when the shop closes, with the counter lifted and deaf to taps.
  CoinPanel::single->SetNormalSorting();
}

void ShoppingPanel::RefreshCoin() { ShowBalance(GameCommon::totalCoin()); }

void ShoppingPanel::ShowBalance(int coins) { coin1->text = coin2->text = std::to_string(coins); }

void ShoppingPanel::ClosePanel() {
  RefreshCoin();
  AudioManager::PlayClick();
  PanelManager::single->CloseShopPanel();
}

void ShoppingPanel::oncloseshopPanel() { Log::Info("Close Shoppanel {}", GameCommon::totalCoin()); }

void ShoppingPanel::Pay(int coins, const Ref<Object>& from) {
  CoinPanel::single->AddCoin_Old(coins, from);
  // The shop's own label jumps to the new balance, while coin2 is left to the count-up that
  // AddCoin_Old has started.
  coin1->text = std::to_string(GameCommon::totalCoin());
}

// ---- The advert

void ShoppingPanel::WacthAds() {
  AudioManager::PlayClick();
  AdManager::_instance->UserChoseToWatchAd(RewardId::Shop);
  FlurryMsg::OnRewardedAdPlayed(RewardSource::Shop);
  FlurryMsg::OnVideoAdsOpen(VideoSource::Shop);
}

void ShoppingPanel::RewardPanelIn() { Pay(RewardTable::kCoins, cointrans); }

void ShoppingPanel::ButtonAct() {
  // An advert that loads while the shop is hidden is ignored here, because OnShown asks for the
  // state afresh.
  if (object().IsActive()) ButtonInteract();
}

void ShoppingPanel::SetAdvertReady(bool ready) {
  loading->SetActive(!ready);
  text->SetActive(ready);
  button->interactable = ready;
}

// ---- Purchases

void ShoppingPanel::BuyComsumable(int number) { Purchaser::_instance->BuyConsumable(number); }

void ShoppingPanel::BuySubscription() { Purchaser::_instance->BuySubscription(); }

void ShoppingPanel::AdsFree() {
  AudioManager::PlayClick();
  Log::Info("Ads Free");
  AdManager::_instance->RemoveBannerForever();
}

int ShoppingPanel::RingUp(int number) {
  const CatalogueEntry& pack = ComsumableProductList.at(number);
  AudioManager::PlayClick();
  Log::Info("recharge {}", pack.price);
  FlurryMsg::OnBuy(pack.analyticsItem);
  return pack.coins;
}

void ShoppingPanel::ReCharge(int number) {
  // Product numbers below kCoinPacks are the coin packs and also index their starting points in
  // `coin`. A higher number does nothing, not even a sound or a report.
  if (number < kCoinPacks) Pay(RingUp(number), coin.at(number));
}

// ---- The shop's own way of presenting a grant

Routine ShoppingPanel::Getcoin(Ref<Object> panel, Ref<Object> mask) {
  StartRoutine(&ShoppingPanel::GetCoinAnim, cointrans, kGiftCoins);
  co_await Seconds(kGiftTime);
  // The tween outlives this routine, so the callback holds its own references to both objects.
  ScaleTo(panel, kShrunkScale, kPopupTime).Ease(Ease::InQuad).OnComplete([panel, mask] {
    panel->Destroy();
    mask->Destroy();
  });
}

Routine ShoppingPanel::GetCoinAnim(Ref<Object> origin, int count) {
  // This must come before AddCoin, because both ends of the count are worked out from the old
  // balance. Afterwards the count would start at the new balance and run too far.
  StartRoutine(&ShoppingPanel::AddAnim, GameCommon::totalCoin(), GameCommon::totalCoin() + count);
  GameCommon::AddCoin(count);
  for (int i = 0; i < kThrownCoins; ++i) {
    // The wait falls between coins, so six coins leave within 0.75 seconds. With the landing time
    // that makes about 1.95, just before Getcoin shrinks its panel at 2.1.
    if (i > 0) co_await Seconds(kThrowInterval);
    CoinPanel::single->SetHighSorting();
    auto& thrown = object().parent()->Spawn<CoinAnim>(coinimg);
    thrown.object().SetScale(kThrownScale);
    thrown.object().SetCanvasPosition(origin->CanvasPosition());
    thrown.SetPath(origin->CanvasPosition(), coinpanel->CanvasPosition());
    thrown.SetCanMove();
  }
  co_await Seconds(kLandingTime);
  CoinPanel::single->SetNormalSorting();
}

// A quadratic Bézier curve whose control value lies two thirds of the way up. From 100 to 130 the
// control is 120, and the count shows 101 at t = 0, 118 at t = 0.5 and 130 at t = 1. The added 1
// makes up for the truncation, and the minimum keeps it from passing `to`, so `from` must not
// exceed `to`.
int ShoppingPanel::CountAt(int from, int to, float t) {
  const double control = to - (to - from) / 3.0;
  const double rest = 1.0 - t;
  return std::min(to, static_cast<int>(2 * t * rest * control + rest * rest * from + 1.0 * t * t * to + 1));
}

Routine ShoppingPanel::AddAnim(int from, int to) {
  co_await Seconds(kCountDelay);
  // Both ends are included, which makes sixteen steps of 0.08 seconds, about 1.28 in all.
  for (int step = 0; step <= kCountSteps; ++step) {
    ShowBalance(CountAt(from, to, static_cast<float>(step) / kCountSteps));
    co_await RealSeconds(kCountStepTime);
  }
  co_await Seconds(kCountSettleTime);
  // Reads the stored balance again, so a change made during the count is not left hidden behind
  // `to`.
  RefreshCoin();
}

}  // namespace vx
