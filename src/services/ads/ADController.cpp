/*
 * Brings up the advert client and passes the game's requests on to it. Nothing is shown or loaded
 * until the client reports that it is ready; then the banner, the first interstitial and the first
 * rewarded advert are asked for.
 */
#include "services/ads/ADController.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "services/ads/AdManager.h"
#include "services/ads/AndroidReleaseConfigCreator.h"
#include "services/ads/kit/ConfigUtilityClient.h"

namespace vx {
namespace {

// The kit's orientation codes.
constexpr int kPortrait = 1;
constexpr int kLandscape = 2;

}  // namespace

void ADController::OnCreated() {
  // An instance that is turned away here gets no client, which is why `OnDestroyed` tests for one.
  if (!BecomeRunLong(_instance)) return;
  configclient = std::make_unique<ConfigUtilityClient>();
  configclient->localConfigCreator = std::make_unique<AndroidReleaseConfigCreator>();
  configclient->initialize(this, [this] {
    showBanner();
    loadInterstitial();
    loadRewardVideo();
  });
  attributionStatus.intitializeAsync();
}

void ADController::OnDestroyed() {
  if (configclient) configclient->CleanUp();
}

// Players who removed adverts get no banner, though the first loads still go ahead.
void ADController::showBanner() {
  if (AdManager::AdvertsRemoved()) return;
  configclient->ShowBanner(kPlacement, BannerPosition::Bottom);
  onOrientationChange();
  SetBannerVisibility(true);
}

void ADController::onOrientationChange() {
  // A tallness of 0.5 gives landscape; exactly 1 still counts as portrait.
  configclient->UpdateOrientation(Platform::Get().device.screen.Tallness() < 1 ? kLandscape : kPortrait);
}

Routine ADController::showInterstitialAdCo() {
  return configclient->ShowInterstitialCo(kPlacement, [](bool shown) { Log::Info("show inter result {}", shown); });
}

Routine ADController::showRewardAdCo() {
  return configclient->ShowRewardAdCo([](bool shown) { Log::Info("show reward result {}", shown); });
}

}  // namespace vx
