/*
 * Sits between the screens and the advert client. A screen names its reward in
 * `UserChoseToWatchAd`, which keeps the number in `id`; the listeners joined at the start later
 * use that number to pay the reward and to follow up the closing of the advert. Interstitials and
 * the banner carry no reward and stop for players who removed adverts.
 */
#include "services/ads/AdManager.h"

#include "analytics/experiments/ExperimentHooks.h"
#include "analytics/reporters/FBEvent.h"
#include "analytics/reporters/FlurryMsg.h"
#include "core/state/GameCommon.h"
#include "core/state/GameData.h"
#include "core/state/PlayerKeyManager.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "services/ads/WacthAds.h"

namespace vx {
namespace {

bool InEditor() { return Platform::Get().device.isEditor; }

void RefreshLevelButton() {
  if (WacthAds::single) WacthAds::single->AdBtnState();
}

}  // namespace

// `RemoveBannerForever` stores this 1; other values leave the adverts on.
bool AdManager::AdvertsRemoved() { return Platform::Get().prefs().GetInt(PlayerKeyManager::adFree) == 1; }

void AdManager::OnStarted() {
  if (!BecomeRunLong(_instance)) return;
  // The controller must have created its client by now, since both listeners are taken from it.
  adm = ADController::_instance;
  rewardedAd = adm->configclient->rewardListener.get();
  interAd = adm->configclient->interadListener.get();
  JoinNotices();
  RequestBanner();
}

void AdManager::JoinNotices() {
  rewardedAd->OnShow.Join(*this, [](auto&&...) { FBEvent::Report_ADImpression("rewarded"); });
  // The reward hangs on this notice and not on the dismissal, so closing an advert early pays
  // nothing.
  rewardedAd->OnFinishWithReward.Join(*this, [this](auto&&...) { PayReward(); });
  rewardedAd->OnDismiss.Join(*this, [this](auto&&...) { FollowUpDismissal(); });
  rewardedAd->OnSuccess.Join(*this, [](auto&&...) { RefreshLevelButton(); });
  rewardedAd->OnClick.Join(*this, [](auto&&...) { FBEvent::Report_ADClick("rewarded"); });
  interAd->OnClick.Join(*this, [](auto&&...) { FBEvent::Report_ADClick("interstitial"); });
  interAd->OnShow.Join(*this, [](auto&&...) { FBEvent::Report_ADImpression("interstitial"); });
}

// In the editor the switch answers and the client is not asked.
bool AdManager::rewardedAdIsLoaded() { return InEditor() ? AdtestState : adm->configclient->IsRewardLoaded(); }

bool AdManager::interAdIsLoaded() { return adm->configclient->IsInterstitialLoaded(ADController::kPlacement); }

void AdManager::UserChoseToWatchAd(RewardId callbackID) {
  id = callbackID;
  // In the editor's test mode the reward is paid without an advert, and even when `AdtestState` is
  // off.
  const bool paysAtOnce = InEditor() && GameData::TestMode;
  if (!paysAtOnce && !rewardedAdIsLoaded()) return;
  FlurryMsg::Report_VideoAdsShow();
  FlurryMsg::Report_VideoAdsByLevel(GameData::level());
  ExperimentHooks::OnVideoAds();
  if (paysAtOnce) return PayReward();
  adm->showRewardAd();
}

void AdManager::PayReward() {
  onAdWatched();
  RewardTable::Pay(id);
}

// `RewardTable::Dismiss` throws when the panel that registered is gone. Catching it here keeps the
// exception from reaching the listener that sent the notice.
void AdManager::FollowUpDismissal() {
  try {
    RefreshLevelButton();
    RewardTable::Dismiss(id);
  } catch (const std::exception& failure) {
    Log::Warning("On Dismiss something wrong!!! : {}", failure.what());
  }
}

bool AdManager::ReportInterAdReadiness() {
  const bool isLoaded = interAdIsLoaded();
  FlurryMsg::Report_FullAdsIsReady(isLoaded ? "yes" : "no");
  FlurryMsg::Report_FullAdsIsReadyAfterFirstShow(isLoaded ? "yes" : "no");
  return isLoaded;
}

void AdManager::ShowInterAd() {
  // Checked before the reports, so they count only adverts that are really asked for.
  if (AdvertsRemoved() || !interAdIsLoaded()) return;
  FlurryMsg::Report_FullAdsShow();
  ExperimentHooks::OnFullAds();
  GameCommon::AddTotalAdsCount(1);
  adm->showInterstitialAd();
  InterAdFirstShow = true;
}

void AdManager::RequestBanner() {
  if (!AdvertsRemoved()) adm->SetBannerVisibility(true);
}

void AdManager::RemoveBannerForever() {
  adm->SetBannerVisibility(false);
  // Stored in the preferences, so it outlasts the run and from now on also stops `ShowInterAd` and
  // `RequestBanner`.
  Platform::Get().prefs().Set(PlayerKeyManager::adFree, 1);
}

}  // namespace vx
