// What the game can ask of the advert kit. A question that returns its answer blocks until the Android UI thread has
// given it; its twin that ends in `Co` is a routine that hands the answer over in a later frame.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "services/ads/kit/AdListeners.h"
#include "services/ads/kit/ILocalConfigCreator.h"
#include "services/ads/kit/UiThreadCalls.h"

namespace vx {

// Both cross the bridge as their numbers.
enum class BannerSize {
  Banner_Smart = 1,
  Banner_Height_50,
  Banner_Height_90,
  Banner_320_50,
  Banner_768_90,
  Banner_Adaptive
};
enum class BannerPosition { Top = 1, Bottom };

class IConfigUtilityClient : public Referable {
 public:
  using Answer = ui_thread::Answer;

  virtual ~IConfigUtilityClient() = default;

  /// `onReady` runs once: when the kit is ready, or when it has had its time.
  virtual void initialize(Ref<Component> host, std::function<void()> onReady) = 0;
  virtual void UpdateOrientation(int orientation) = 0;
  virtual void CleanUp() = 0;

  // The banner. Heights are screen pixels.
  virtual int getSuggestBannerAdHeight() = 0;
  virtual int getCurrentSuggestBannerAdHeight() = 0;
  virtual void ShowBanner(int placement, BannerPosition position) = 0;
  virtual void SetBannerVisibility(bool show) = 0;
  virtual void SetBannerVisibility(bool show, bool autopause) = 0;
  /// Reaches the kit only before `initialize`.
  virtual void SetPreferedBannerSize(BannerSize size) = 0;
  virtual void ForceUpdateBannerPosition(BannerPosition position) = 0;
  virtual bool IsBannerLoaded() = 0;
  virtual Routine IsBannerLoadedCo(Answer answer) = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialLoaded(int placement) = 0;
  virtual Routine IsInterstitialLoadedCo(int placement, Answer answer) = 0;
  virtual bool ShowInterstitial(int placement) = 0;
  virtual Routine ShowInterstitialCo(int placement, Answer answer) = 0;

  virtual void LoadRewardVideo() = 0;
  virtual bool IsRewardLoaded() = 0;
  virtual Routine IsRewardLoadedCo(Answer answer) = 0;
  virtual bool ShowRewardAd() = 0;
  virtual Routine ShowRewardAdCo(Answer answer) = 0;

  virtual void LoadOpenAd() = 0;
  virtual bool IsOpenAdLoaded(int placement) = 0;
  virtual Routine IsOpenAdLoadedCo(int placement, Answer answer) = 0;
  virtual bool ShowOpenAd(int placement) = 0;
  virtual Routine ShowOpenAdCo(int placement, Answer answer) = 0;

  virtual void LoadNativeAd() = 0;
  virtual bool IsNativeAdLoaded() = 0;
  /// Null when there is none.
  virtual JavaObject GetValidNativeAd() = 0;
  virtual void ReloadNativeAd(const JavaValue& nativeAd) = 0;

  /// Set it before `initialize`.
  std::unique_ptr<ILocalConfigCreator> localConfigCreator;

  // Empty until `initialize`.
  std::shared_ptr<IBannerAdListener> bannerListener;
  std::shared_ptr<IInterstitialAdListener> interadListener;
  std::shared_ptr<IRewardVideoAdListener> rewardListener;
  std::shared_ptr<IUniNativeAdListener> nativeListener;
  std::shared_ptr<IInterstitialAdListener> openadListener;

 protected:
  /// Runs the client's own routines.
  Ref<Component> hostRef;
};

}  // namespace vx
