/*
 * Ties the callback names of each Java listener interface to the events that the game joins. Each
 * constructor builds a list of Relay callbacks and passes it to Implement, which stores the Java
 * side of the proxy. The names are plain strings that the C++ compiler cannot check against the
 * Java interfaces.
 */
#include "services/ads/kit/AdListeners.h"

namespace vx {

BannerAdListener::BannerAdListener() {
  Implement("com.utility.ad.view.AdViewListener",
            {Relay("onSuccess", OnSuccess, "banner ad loaded"), Relay("onFailure", OnFailure),
             Relay("onClick", OnClick), Relay("onAdRevenuePaid", OnAdRevenuePaid)});
}

// For onShow the data type of the event makes Relay read a source and an id from the arguments;
// the other callbacks here, apart from onAdRevenuePaid, pass on no data.
InterstitialAdListener::InterstitialAdListener() {
  Implement("com.utility.ad.interstitial.InterstitialAdListener",
            {Relay("onSuccess", OnSuccess, "inter ad loaded"), Relay("onFailure", OnFailure, "inter ad failed to load"),
             Relay("onShow", OnShow), Relay("onClick", OnClick), Relay("onDismiss", OnDismiss),
             Relay("onAdRevenuePaid", OnAdRevenuePaid)});
}

RewardVideoAdListener::RewardVideoAdListener() {
  Implement(
      "com.utility.ad.rewarded.RewardedAdListener",
      {Relay("onSuccess", OnSuccess, "reward ad loaded"), Relay("onFailure", OnFailure, "reward ad failed to load"),
       Relay("onShow", OnShow), Relay("onFinishWithReward", OnFinishWithReward), Relay("onClick", OnClick),
       Relay("onDismiss", OnDismiss), Relay("onAdRevenuePaid", OnAdRevenuePaid)});
}

// Here onFailure carries the error text, because its event is declared with AdErrorEventArgs.
UniNativeAdListener::UniNativeAdListener() {
  Implement(
      "com.utility.ad.nativead.UniNativeAdListener",
      {Relay("onSuccess", OnSuccess), Relay("onFailure", OnFailure), Relay("onClick", OnClick), Relay("onShow", OnShow),
       Relay("onMediaDownloaded", OnMediaDownloaded), Relay("onAdRevenuePaid", OnAdRevenuePaid)});
}

// The dollar sign is Java's binary name for a nested type.
ConfigCenterUpdateListener::ConfigCenterUpdateListener() {
  Implement("com.utility.config.ConfigCenter$OnConfigCenterUpdateListener",
            {Relay("onConfigCenterUpdated", OnConfigCenterUpdated, "config center update successful")});
}

MediationInitializeListener::MediationInitializeListener() {
  Implement("com.utility.ad.MediationInitializeListener",
            {Relay("onMediationInitialized", OnMediationInitialized, "Mediation Initialized")});
}

// With an empty callback list the proxy has no event to raise and only fills the place of a
// listener.
AdManagerInitializeListener::AdManagerInitializeListener() {
  Implement("com.utility.ad.AdManagerInitializeListener", {});
}

}  // namespace vx
