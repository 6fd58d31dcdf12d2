// A client without a kit: nothing is ever loaded or shown.
#pragma once

#include "services/ads/kit/IConfigUtilityClient.h"

namespace vx {

// Lets the game run its advert code unchanged where there is no kit. Requests are ignored, direct
// questions answer at once, and the routines go through No.
class DummyConfigUtilityClient final : public IConfigUtilityClient {
 public:
  // Makes no listeners, so this call leaves the listener pointers of the base empty.
  void initialize(Ref<Component>, std::function<void()>) override {}
  void UpdateOrientation(int) override {}
  void CleanUp() override {}

  // Code that lays out by the banner's height still gets 150 pixels, although no banner appears.
  int getSuggestBannerAdHeight() override { return kBannerHeight; }
  int getCurrentSuggestBannerAdHeight() override { return kBannerHeight; }
  void ShowBanner(int, BannerPosition) override {}
  void SetBannerVisibility(bool) override {}
  void SetBannerVisibility(bool, bool) override {}
  void SetPreferedBannerSize(BannerSize) override {}
  void ForceUpdateBannerPosition(BannerPosition) override {}
  bool IsBannerLoaded() override { return false; }
  Routine IsBannerLoadedCo(Answer answer) override { return No(std::move(answer)); }

  void LoadInterstitial() override {}
  bool IsInterstitialLoaded(int) override { return false; }
  Routine IsInterstitialLoadedCo(int, Answer answer) override { return No(std::move(answer)); }
  // The false tells the caller that no advert has opened, so no closing event will follow.
  bool ShowInterstitial(int) override { return false; }
  Routine ShowInterstitialCo(int, Answer answer) override { return No(std::move(answer)); }

  void LoadRewardVideo() override {}
  bool IsRewardLoaded() override { return false; }
  Routine IsRewardLoadedCo(Answer answer) override { return No(std::move(answer)); }
  bool ShowRewardAd() override { return false; }
  Routine ShowRewardAdCo(Answer answer) override { return No(std::move(answer)); }

  void LoadOpenAd() override {}
  bool IsOpenAdLoaded(int) override { return false; }
  Routine IsOpenAdLoadedCo(int, Answer answer) override { return No(std::move(answer)); }
  bool ShowOpenAd(int) override { return false; }
  Routine ShowOpenAdCo(int, Answer answer) override { return No(std::move(answer)); }

  void LoadNativeAd() override {}
  bool IsNativeAdLoaded() override { return false; }
  // An empty object is the null that the interface promises when there is no advert.
  JavaObject GetValidNativeAd() override { return {}; }
  void ReloadNativeAd(const JavaValue&) override {}

 private:
  static constexpr int kBannerHeight = 150;

  // Passes an empty question, as the real client does for a missing advert, so both take the same
  // path to the answer.
  static Routine No(Answer answer) { return ui_thread::Poll(nullptr, std::move(answer)); }
};

}  // namespace vx
