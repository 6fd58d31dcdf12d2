/*
 * Builds the Java objects and classes that the advert kit's callers meet through the JavaBridge,
 * out of method tables whose entries are lambdas. Lambdas that belong together share one AdSlot
 * through a shared pointer, so loading, asking and showing act on the same advert. Listeners are
 * called back after waits read from the settings. What the banner shows is kept apart, in a state
 * that is changed on the game thread alone. InstallLocalAdKit ties it all to the class names.
 */
#include "local/adverts/LocalAdKit.h"

#include <cmath>

#include "engine/scene/Stage.h"
#include "local/adverts/AdSlot.h"
#include "local/adverts/Placeholders.h"
#include "platform/JavaBridge.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "scenes/kit/Kit.h"

namespace vx {
namespace {

// Each name serves twice, for defining the class and for the object that the class hands out, so
// both sides agree.
constexpr const char* kConfigClass = "com.utility.ConfigUtility";
constexpr const char* kBannerClass = "com.utility.ad.view.AdViewClient";
constexpr const char* kOpenAdsClass = "com.utility.ad.google.GoogleOpenAds";
constexpr const char* kReporterClass = "com.utility.firebase.report.FirebaseReporter";

bool IsSet(const std::string& setting) { return Platform::Get().settings().GetBool("local.adverts." + setting); }

// Throws from inside a Java method, so the caller gets a JavaException in place of an answer.
void FailIfAsked() {
  if (IsSet("fails")) throw JavaException("The advert kit failed, as its settings ask");
}

/// Adds the calls that mean nothing on a desktop.
JavaMethods Ignoring(std::initializer_list<const char*> names, JavaMethods methods) {
  // Taking the raw argument list lets one empty body stand for methods with different parameters.
  for (const char* name : names) methods.emplace_back(name, [](const JavaArgs&) {});
  return methods;
}

/// Takes a listener, and calls it back after the time that the setting gives.
auto CallsBack(const char* callback, const char* delaySetting) {
  // The two texts are captured as bare pointers, so they must outlive the wait, as string literals
  // do.
  return [=](const JavaObject& listener) { AfterSetting(delaySetting, [=] { listener.Call(callback); }); };
}

/// The game asks on its own thread.
int BannerPixels() { return static_cast<int>(std::lround(ui::kBannerHeight * Stage::Get().viewport.PixelsPerUnit())); }

// The centre is built once and captured, so each getConfigCenter call answers with the same
// object.
JavaObject ConfigSingleton() {
  const JavaObject centre("com.utility.config.ConfigCenter",
                          {{"setOnConfigCenterUpdateListener", CallsBack("onConfigCenterUpdated", "config_after")}});
  return {kConfigClass,
          Ignoring({"initialize"}, {{"getConfigCenter", [centre] { return centre; }},
                                    {"checkConfigUD", [](const JavaObject&) { return IsSet("waits_for_config"); }}})};
}

/// The methods that the kit's advert objects share.
JavaMethods Loadable(const std::shared_ptr<AdSlot>& slot) {
  // Both lambdas hold the slot, which therefore lives as long as any table made from them.
  return {{"load", [slot](const JavaObject& listener) { slot->Load(listener); }},
          {"isLoaded", [slot] { return slot->IsLoaded(); }}};
}

/// For the game thread.
struct BannerState {
  // The view is spawned at the first moment when the banner is both loaded and wanted, in
  // whichever order that comes about. If loading ends first, nothing appears until
  // setVisibility(true). From then on the view is kept and only switched on or off by `wanted`.
  void Refresh() {
    if (!view && wanted && loaded) view = Stage::Get().root().Spawn(BuildBannerPlaceholder);
    if (view) view->SetActive(wanted);
  }

  bool loaded = false;
  bool wanted = false;
  Ref<Object> view;
};

/// It always stands at the bottom, where the game's screens leave room for it.
JavaObject BannerView(const std::string& /*name*/, const JavaObject& /*activity*/, int /*position*/) {
  // The member pointer picks the flag. The posted task copies the shared pointer to the state, so
  // it may still run after the Java object has gone.
  const auto set = [state = std::make_shared<BannerState>()](bool BannerState::*flag, bool value) {
    Platform::Get().PostToGame([=] {
      (*state).*flag = value;
      // Refreshing in the same task as the change means that no flag is altered without the view
      // following.
      state->Refresh();
    });
  };
  // The callback only feeds the view; isLoaded asks the slot itself and not this flag.
  const auto slot = std::make_shared<AdSlot>(AdFormat::Banner, [set] { set(&BannerState::loaded, true); });
  JavaMethods methods = Ignoring({"setPosition"}, Loadable(slot));
  methods.emplace_back("setVisibility",
                       [set](const JavaArgs& args) { set(&BannerState::wanted, args.at(0).As<bool>()); });
  // Hides the banner but keeps its view and state.
  methods.emplace_back("destroy", [set] { set(&BannerState::wanted, false); });
  methods.emplace_back("getSuggestHeight", &BannerPixels);
  return {kBannerClass, methods};
}

// The listener arrives with the constructor, but is handed to the slot only at each fetchAd.
JavaObject OpenAds(const JavaObject& /*activity*/, const std::string& /*unit*/, const JavaObject& listener) {
  const auto slot = std::make_shared<AdSlot>(AdFormat::AppOpen);
  return {kOpenAdsClass,
          {{"fetchAd", [slot, listener] { slot->Load(listener); }},
           {"isAdAvailable", [slot] { return slot->IsLoaded(); }},
           {"showAdIfAvailable", [slot] { return slot->Show(); }}}};
}

// One interstitial and one rewarded slot serve the whole manager. The object from
// getInterstitialAd loads the same slot that showInterAd shows, whatever name was asked for.
JavaMethods AdManagerMethods() {
  const auto inter = std::make_shared<AdSlot>(AdFormat::Interstitial);
  const auto rewarded = std::make_shared<AdSlot>(AdFormat::Rewarded);
  const auto interObject = [inter](const std::string&) {
    return JavaObject("com.utility.ad.interstitial.InterstitialAd", Loadable(inter));
  };
  // The failure comes before the question, so a failing kit never answers true or false here.
  const auto isRewardLoaded = [rewarded] {
    FailIfAsked();
    return rewarded->IsLoaded();
  };
  return Ignoring({"setPreferedBannerSize", "addTestDevices", "setAdjustEnabled", "setFirebaseEnabled",
                   "onOritationChange", "onStart", "onResume", "onPause", "onStop", "onDestroy"},
                  {{"setMediationInitListener", CallsBack("onMediationInitialized", "ready_after")},
                   {"onCreate", [](const JavaObject&) { FailIfAsked(); }},
                   {"getSuggestBannerAdHeight", &BannerPixels},
                   {"getInterstitialAd", interObject},
                   {"showInterAd", [inter](const std::string&, int) { return inter->Show(); }},
                   {"loadRewardAd", [rewarded](const JavaObject& listener) { rewarded->Load(listener); }},
                   {"isRewardAdLoaded", isRewardLoaded},
                   {"showReward", [rewarded] { return rewarded->Show(); }}});
}

}  // namespace

// The configuration object is made once, during this call, and shared by every getInstance. The
// banner and app-open constructors instead build a new slot at each call, so two banners load
// independently.
void InstallLocalAdKit(JavaBridge& java) {
  java.Define(kConfigClass, {{"getInstance", [config = ConfigSingleton()] { return config; }}});
  java.Define("com.utility.ad.AdManager", AdManagerMethods());
  java.Define(kBannerClass, {{JavaClass::kConstructor, &BannerView}});
  java.Define(kOpenAdsClass, {{JavaClass::kConstructor, &OpenAds}});
  java.Define(kReporterClass, {{JavaClass::kConstructor, [] { return JavaObject(kReporterClass, {}); }}});
}

}  // namespace vx
