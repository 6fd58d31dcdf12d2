// The kit's listener interfaces: the events of each, and the proxy that raises them.
#pragma once

#include "services/ads/kit/ListenerProxy.h"

namespace vx {

// The events sit in a base apart from the Java binding, so a client can share the listener through
// this type.
struct IBannerAdListener : ListenerProxy {
  // OnFailure carries no data here, so a handler learns that loading failed but not why.
  AdEvent<> OnSuccess, OnFailure, OnClick;
  AdEvent<AdRevenueEventArgs> OnAdRevenuePaid;
};
struct BannerAdListener final : IBannerAdListener {
  BannerAdListener();
};

/// Also serves app-open adverts.
struct IInterstitialAdListener : ListenerProxy {
  AdEvent<> OnSuccess, OnFailure, OnClick, OnDismiss;
  AdEvent<AdLoadedEventArgs> OnShow;
  AdEvent<AdRevenueEventArgs> OnAdRevenuePaid;
};
struct InterstitialAdListener final : IInterstitialAdListener {
  InterstitialAdListener();
};

struct IRewardVideoAdListener : ListenerProxy {
  // The reward and the closing arrive as separate events, so OnDismiss alone does not tell that a
  // reward was earned.
  AdEvent<> OnSuccess, OnFailure, OnFinishWithReward, OnClick, OnDismiss;
  AdEvent<AdLoadedEventArgs> OnShow;
  AdEvent<AdRevenueEventArgs> OnAdRevenuePaid;
};
struct RewardVideoAdListener final : IRewardVideoAdListener {
  RewardVideoAdListener();
};

struct IUniNativeAdListener : ListenerProxy {
  AdEvent<> OnSuccess, OnClick, OnShow, OnMediaDownloaded;
  // Passes on the error message, unlike the failure events of the other adverts.
  AdEvent<AdErrorEventArgs> OnFailure;
  AdEvent<AdRevenueEventArgs> OnAdRevenuePaid;
};
struct UniNativeAdListener final : IUniNativeAdListener {
  UniNativeAdListener();
};

struct ConfigCenterUpdateListener final : ListenerProxy {
  ConfigCenterUpdateListener();
  // Although declared after the constructor, the event is built before the constructor's body
  // runs, so Relay can take a reference to it.
  AdEvent<> OnConfigCenterUpdated;
};

struct MediationInitializeListener final : ListenerProxy {
  MediationInitializeListener();
  AdEvent<> OnMediationInitialized;
};

struct AdManagerInitializeListener final : ListenerProxy {
  AdManagerInitializeListener();
};

}  // namespace vx
