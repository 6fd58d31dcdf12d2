// Owns the advert kit's client for the run: starts it, and asks for the banner and the first adverts once it is ready.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "services/ads/AttributionStatus.h"
#include "services/ads/kit/IConfigUtilityClient.h"

namespace vx {

class ADController : public Component {
 public:
  static inline Ref<ADController> _instance;

  /// In screen pixels.
  int GetBannerHeight() { return configclient->getSuggestBannerAdHeight(); }
  void showBanner();
  void onOrientationChange();
  void forceUpdateBannerPos() { configclient->ForceUpdateBannerPosition(BannerPosition::Bottom); }
  void SetBannerVisibility(bool show) { configclient->SetBannerVisibility(show); }

  // Only the first loads are asked for; the kit reloads by itself.
  void loadInterstitial() { configclient->LoadInterstitial(); }
  void loadRewardVideo() { configclient->LoadRewardVideo(); }

  bool showInterstitialAd() { return configclient->ShowInterstitial(kPlacement); }
  bool showRewardAd() { return configclient->ShowRewardAd(); }
  Routine showInterstitialAdCo();
  Routine showRewardAdCo();

  /// The game has one placement of each format.
  static constexpr int kPlacement = 0;

  std::unique_ptr<IConfigUtilityClient> configclient;
  AttributionStatus attributionStatus;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
};

}  // namespace vx
