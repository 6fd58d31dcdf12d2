/*
 * Drives a button that shows whether a rewarded advert is ready and starts one when clicked.
 * AdBtnState sets hasAd, and OnFrame turns that flag into either a run of frames or a plain scale
 * of 1 or 0. A click does not trust the flag but asks AdManager again. The coins come later
 * through the RewardTable payout joined in OnCreated.
 */
#include "services/ads/WacthAds.h"

#include "analytics/reporters/FlurryMsg.h"
#include "core/device/AudioManager.h"
#include "core/state/GameData.h"
#include "engine/scene/Object.h"
#include "services/ads/AdManager.h"
#include "shell/LiveMode.h"
#include "shell/coins/CoinPanel.h"

namespace vx {
namespace {

constexpr float kPopInTime = 0.3f;
constexpr float kStepTime = 0.1f;
/// Before this level the button looks ready whatever the kit holds.
constexpr int kFirstCheckedLevel = 3;

}  // namespace

void WacthAds::OnCreated() {
  single = this;
  RewardTable::OnPayout(RewardId::LevelButton, *this, &WacthAds::RewardPanelIn);
}

void WacthAds::OnStarted() {
  object().SetScale(0);
  AdBtnState();
  // A button that hides without an advert would only flash up.
  if (hasAd || !hasAd_sprite.empty()) ScaleTo(object(), 1, kPopInTime);
}

void WacthAds::AdBtnState() {
  const Ref<AdManager>& ads = AdManager::_instance;
  if (!ads) return;
  // When neither condition holds, hasAd keeps its last value, which starts as true.
  if (GameData::level() >= kFirstCheckedLevel || ads->adm->attributionStatus.isOfferWallUser())
    hasAd = ads->rewardedAdIsLoaded();
}

void WacthAds::OnFrame(float dt) {
  t += dt;
  if (t <= kStepTime) return;
  // Keeps the remainder, so steps do not drift: at t = 0.13 a step runs and 0.03 carries over.
  t -= kStepTime;
  if (hasAd_sprite.empty()) return object().SetScale(hasAd ? 1 : 0);
  const std::vector<Sprite>& frames = hasAd ? hasAd_sprite : noAd_sprite;
  if (frames.empty()) return;
  // The index carries over when hasAd flips, and the lists may differ in length: index 5 in a list
  // of 4 becomes 1.
  index %= frames.size();
  tvimg->sprite = frames[index];
  index = (index + 1) % frames.size();
}

void WacthAds::OnClick() {
  const Ref<LiveMode>& mode = LiveMode::current;
  if ((mode && mode->RefusesAdvert()) || !AdManager::_instance->rewardedAdIsLoaded()) return;
  AudioManager::PlayClick();
  AdManager::_instance->UserChoseToWatchAd(RewardId::LevelButton);
  FlurryMsg::OnRewardedAdPlayed(RewardSource::Icon);
  if (mode) FlurryMsg::OnVideoAdsOpen(mode->AdvertSource());
}

void WacthAds::RewardPanelIn() { CoinPanel::single->AddCoin_New(RewardTable::kCoins); }

}  // namespace vx
