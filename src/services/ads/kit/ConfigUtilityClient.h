// The client of the Android advert kit: starts it, has its advert objects made and speaks to them over the Java bridge.
#pragma once

#include "engine/Hook.h"
#include "platform/JavaClass.h"
#include "services/ads/kit/IConfigUtilityClient.h"

namespace vx {

class ConfigUtilityClient final : public IConfigUtilityClient {
 public:
  // Which advert objects are made.
  static inline RunLocal<bool> USEBANNER{true};
  static inline RunLocal<bool> USEINTER{true};
  static inline RunLocal<bool> USENATIVE{false};
  static inline RunLocal<bool> USEOPEN{false};
  /// Gives the local configuration when there is no `localConfigCreator`.
  static inline Hook<std::string()> getLocalConfigFunc;

  ConfigUtilityClient();

  void initialize(Ref<Component> host, std::function<void()> onReady) override;
  void UpdateOrientation(int orientation) override;
  void CleanUp() override;

  int getSuggestBannerAdHeight() override;
  int getCurrentSuggestBannerAdHeight() override;
  void ShowBanner(int placement, BannerPosition position) override;
  void SetBannerVisibility(bool show) override;
  void SetBannerVisibility(bool show, bool autopause) override;
  void SetPreferedBannerSize(BannerSize size) override;
  void ForceUpdateBannerPosition(BannerPosition position) override;
  bool IsBannerLoaded() override;
  Routine IsBannerLoadedCo(Answer answer) override;

  void LoadInterstitial() override;
  bool IsInterstitialLoaded(int placement) override;
  Routine IsInterstitialLoadedCo(int placement, Answer answer) override;
  bool ShowInterstitial(int placement) override;
  Routine ShowInterstitialCo(int placement, Answer answer) override;

  void LoadRewardVideo() override;
  bool IsRewardLoaded() override;
  Routine IsRewardLoadedCo(Answer answer) override;
  bool ShowRewardAd() override;
  Routine ShowRewardAdCo(Answer answer) override;

  void LoadOpenAd() override;
  bool IsOpenAdLoaded(int placement) override;
  Routine IsOpenAdLoadedCo(int placement, Answer answer) override;
  bool ShowOpenAd(int placement) override;
  Routine ShowOpenAdCo(int placement, Answer answer) override;

  void LoadNativeAd() override;
  bool IsNativeAdLoaded() override;
  JavaObject GetValidNativeAd() override;
  void ReloadNativeAd(const JavaValue& nativeAd) override;

 private:
  using Question = ui_thread::Question;
  struct AdObjects;

  std::string LocalConfig() const;
  void CreateListeners();
  /// Has the advert objects made on the UI thread, once.
  void initialAdManager();
  Routine WaitUntilReady(float configTimeout);

  // Each is empty while its advert object does not exist.
  Question ShowQuestion(const JavaObject& advert, const char* method, const char* name, int placement) const;
  Question RewardQuestion(const char* method) const;

  bool isInitialed = false;
  bool adCreating = false;
  bool maxFinished = false;  ///< the kit's mediation layer is ready
  BannerSize preferedBannerSize = BannerSize::Banner_Adaptive;
  std::function<void()> initializeCallback;
  JavaClass admanager;
  ConfigCenterUpdateListener configListener_;
  MediationInitializeListener mediationListener_;
  /// Shared with the UI thread's task, which may outlive the client.
  std::shared_ptr<AdObjects> ads_;
};

}  // namespace vx
