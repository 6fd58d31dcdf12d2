// The one entry point through which the screens use adverts.
#pragma once

#include "engine/Hook.h"
#include "services/ads/ADController.h"
#include "services/ads/RewardTable.h"

namespace vx {

class AdManager : public Component {
 public:
  static inline Ref<AdManager> _instance;
  /// Advances the "WatchAds" mission.
  static inline Hook<void()> onAdWatched;

  /// Whether the player bought the removal of adverts. Rewarded adverts stay.
  static bool AdvertsRemoved();

  /// False too where there is no advert manager.
  static bool HasRewardedAd() { return _instance && _instance->rewardedAdIsLoaded(); }
  // Both wait for the kit's answer, so they are not for every frame.
  bool rewardedAdIsLoaded();
  bool interAdIsLoaded();
  /// The same for a mode whose interstitial is due, which also reports the answer.
  bool ReportInterAdReadiness();

  /// Shows a rewarded advert if one is loaded. Either way, the next reward goes to `callbackID`.
  void UserChoseToWatchAd(RewardId callbackID);
  /// Shows an interstitial if one is loaded and adverts are not removed. The pacing is up to the caller.
  void ShowInterAd();
  void RequestBanner();
  void RemoveBannerForever();

  Ref<ADController> adm;
  Ref<IRewardVideoAdListener> rewardedAd;
  Ref<IInterstitialAdListener> interAd;
  /// An interstitial was asked for in this run.
  bool InterAdFirstShow = false;
  /// Whether a rewarded advert counts as loaded in the development editor.
  bool AdtestState = true;

 private:
  void OnStarted() override;
  void JoinNotices();
  void PayReward();
  void FollowUpDismissal();

  RewardId id{};
};

}  // namespace vx
