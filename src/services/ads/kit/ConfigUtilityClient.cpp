/*
 * Starts the advert kit and turns the game's requests into Java calls, some made at once and
 * others handed to the UI thread. Initialisation leads to initialAdManager either through a
 * configuration notice or through the timeout in WaitUntilReady, and a flag lets just the first
 * through. The advert objects are then made on the UI thread and kept in AdObjects, which both
 * threads share. Until an object exists, requests for it do nothing or work with an empty
 * question.
 */
#include "services/ads/kit/ConfigUtilityClient.h"

#include <atomic>
#include <mutex>

#include "engine/scene/Stage.h"
#include "platform/JavaBridge.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "services/ads/kit/AdHandler.h"

namespace vx {
namespace {

using ui_thread::Ask;
using ui_thread::Poll;
using ui_thread::Post;
using ui_thread::Question;

constexpr float kConfigTimeout = 3;
// Counted from the end of the configuration wait, not from the start.
constexpr float kMediationTimeout = 3;

JavaBridge& Java() { return Platform::Get().java(); }

/// A Java object that the UI thread makes and the game thread uses.
class SharedObject {
 public:
  void Set(JavaObject object) {
    const std::lock_guard lock(mutex_);
    object_ = std::move(object);
  }
  // Hands out a copy, so the lock is not held during the Java call that the caller makes with it.
  JavaObject Get() const {
    const std::lock_guard lock(mutex_);
    return object_;
  }
  /// Also logs that it is missing.
  JavaObject Expected() const {
    JavaObject object = Get();
    if (!object) Log::Info("initial error");
    return object;
  }
  /// On the caller's thread. While the object is missing nothing happens, and the result is 0, false or null.
  template <class Result = void, class... Args>
  Result Direct(const char* method, const Args&... args) const {
    // Fetched once, so the test and the call concern the same object even if Set runs in between.
    const JavaObject object = Get();
    // Result() is also valid for void, which lets one expression serve calls with and without a
    // result.
    return object ? object.Call<Result>(method, args...) : Result();
  }

 private:
  mutable std::mutex mutex_;
  JavaObject object_;
};

// The question keeps its own copy of the advert, because it is run on the UI thread after this
// function has returned.
Question IsLoaded(const JavaObject& advert) {
  if (!advert) return nullptr;
  return [advert] { return advert.Call<bool>("isLoaded"); };
}

// Takes the listener's Java side here and gives the task that alone, so the task does not hold the
// listener itself.
void PostLoad(const JavaObject& advert, const std::shared_ptr<IInterstitialAdListener>& listener) {
  if (advert) Post([advert, proxy = listener->java()] { advert.Call("load", proxy); });
}

// The answer is taken by value so that it lives in the routine across the wait for the next frame.
Routine RefuseNextFrame(ui_thread::Answer answer) {
  co_await NextFrame();
  if (answer) answer(false);
}

}  // namespace

// Holds everything that the creating task writes, so that task needs no pointer to the client.
struct ConfigUtilityClient::AdObjects {
  // A copy of the static switches, taken on the game thread, so a later change to them does not
  // affect a task already posted.
  struct Wanted {
    bool inter, banner, native, open;
  };

  /// On the UI thread. After a failure the objects that were made still serve.
  void Create(const JavaClass& kit, const JavaObject& mediationListener, Wanted wanted) {
    try {
      const JavaObject activity = Java().CurrentActivity();
      // Comes before onCreate, so the listener is in place for a notice raised from there on.
      kit.CallStatic("setMediationInitListener", mediationListener);
      kit.CallStatic("onCreate", activity);
      if (wanted.inter) interad.Set(kit.CallStatic<JavaObject>("getInterstitialAd", "inter"));
      if (wanted.banner) adview.Set(Java().New("com.utility.ad.view.AdViewClient", "banner", activity, 2));
      if (wanted.native) nativead.Set(kit.CallStatic<JavaObject>("getUniNativeAd", "native"));
      if (wanted.open) openad.Set(kit.CallStatic<JavaObject>("getOpenAd", "open"));
      kit.CallStatic("onStart", activity);
      kit.CallStatic("onResume", activity);
    } catch (const std::exception& failure) {
      Log::Error("{}", failure.what());
      Log::Error("  at ConfigUtilityClient::initialAdManager, on the UI thread");
    }
    // Set after a failure too: it means that creation has ended, not that each object exists. If
    // getInterstitialAd throws, the banner, native and open objects stay empty as well, so each
    // use must still test its object.
    adCreatingFinished = true;
  }

  SharedObject adview, interad, nativead, openad;
  // Atomic because the UI thread sets it while the game thread reads it in every frame of the
  // wait.
  std::atomic<bool> adCreatingFinished = false;
};

// Made here rather than in initialize, so a call that comes early finds empty objects instead of a
// null pointer.
ConfigUtilityClient::ConfigUtilityClient() : ads_(std::make_shared<AdObjects>()) {}

void ConfigUtilityClient::initialize(Ref<Component> host, std::function<void()> onReady) {
  hostRef = std::move(host);
  initializeCallback = std::move(onReady);
  isInitialed = true;
  // The listeners only queue their notices; without the handler nothing would take them out and
  // raise the events.
  AdHandler::Install();

  const Settings& settings = Platform::Get().settings();
  const JavaObject activity = Java().CurrentActivity();
  const auto config = Java().Class("com.utility.ConfigUtility").CallStatic<JavaObject>("getInstance");
  admanager = Java().Class("com.utility.ad.AdManager");
  // The enum counts up from 1, so the default Banner_Adaptive is sent as 6. The size is passed
  // just this once, which is why a later SetPreferedBannerSize has no effect on the kit.
  admanager.CallStatic("setPreferedBannerSize", static_cast<int>(preferedBannerSize));
  for (const std::string& id : settings.GetStrings("adverts.test_devices")) admanager.CallStatic("addTestDevices", id);
  config.Call("initialize", activity, settings.GetString("adverts.domain"), LocalConfig());
  admanager.CallStatic("setAdjustEnabled", true);
  admanager.CallStatic("setFirebaseEnabled", Java().New("com.utility.firebase.report.FirebaseReporter"));
  CreateListeners();

  // Joined before the listener is given to the kit, so the first notice already finds its handler.
  // Further notices may follow, and initialAdManager ignores them.
  configListener_.OnConfigCenterUpdated.Join(*this, [this](auto&&...) {
    Log::Info("call initial Admanager in callback");
    initialAdManager();
  });
  config.Call<JavaObject>("getConfigCenter").Call("setOnConfigCenterUpdateListener", configListener_.java());
  const bool updateIsComing = config.Call<bool>("checkConfigUD", activity);

  // The host runs the wait, and onReady follows at its end. Without a host there is no wait:
  // creation is merely posted, and onReady may run before the advert objects exist.
  if (hostRef) return hostRef->StartRoutine(WaitUntilReady(updateIsComing ? kConfigTimeout : 0));
  initialAdManager();
  initializeCallback();
}

// The creator object wins over the hook, and with neither the kit gets an empty JSON object.
std::string ConfigUtilityClient::LocalConfig() const {
  if (localConfigCreator) return localConfigCreator->CreateLocalConfig();
  if (getLocalConfigFunc.IsConnected()) return getLocalConfigFunc();
  Log::Warning(
      "[ConfigUtility] localConfigCreator is not set! Please implement ILocalConfigCreator in your project and assign "
      "it to client.localConfigCreator before calling initialize().");
  return "{}";
}

// Called before creation can be requested, so whenever an advert object exists its listener does
// too.
void ConfigUtilityClient::CreateListeners() {
  interadListener = std::make_shared<InterstitialAdListener>();
  bannerListener = std::make_shared<BannerAdListener>();
  rewardListener = std::make_shared<RewardVideoAdListener>();
  openadListener = std::make_shared<InterstitialAdListener>();
  nativeListener = std::make_shared<UniNativeAdListener>();
}

void ConfigUtilityClient::initialAdManager() {
  Log::Info("Enter initialAdManager");
  // The exchange returns the old value: false on the first call, which goes on, and true on later
  // ones, which stop. Both the configuration notice and the timeout can end up here.
  if (std::exchange(adCreating, true)) return;
  mediationListener_.OnMediationInitialized.Join(*this, [this](auto&&...) {
    Log::Info("max finished");
    // A plain bool is enough, since the event is raised on the game thread, where the wait reads
    // it.
    maxFinished = true;
  });
  const AdObjects::Wanted wanted{USEINTER, USEBANNER, USENATIVE, USEOPEN};
  // The bound task holds its own share of ads_ and copies of the rest, so it touches no member of
  // the client.
  Post(std::bind_front(&AdObjects::Create, ads_, admanager, mediationListener_.java(), wanted));
}

// Waits for both the created objects and the mediation layer, within two limits. With an update
// coming, creation is forced once 3 has passed and the wait is given up past 6. Without one the
// limits are 0 and 3, so creation is asked for as soon as the first frame time is added.
Routine ConfigUtilityClient::WaitUntilReady(float configTimeout) {
  bool requested = false;
  for (float elapsed = 0; !(ads_->adCreatingFinished && maxFinished);) {
    co_await NextFrame();
    elapsed += Stage::Get().frameTime();
    // The local flag keeps the message and the request to one time. If the notice has already
    // started creation, the call returns early.
    if (elapsed > configTimeout && !std::exchange(requested, true)) {
      Log::Info("timeout for wait config update");
      initialAdManager();
    }
    if (elapsed > configTimeout + kMediationTimeout) {
      Log::Info("final timeout for wait initialAdManager");
      // Setting both flags ends the loop, so onReady runs even if the kit stays silent. The first
      // flag also opens the rewarded calls, which test it.
      ads_->adCreatingFinished = maxFinished = true;
    }
  }
  initializeCallback();
}

void ConfigUtilityClient::UpdateOrientation(int orientation) {
  // The task looks up the banner when it runs, so one created after the posting is still moved.
  // Its kit handle is a copy, so the client itself is not needed.
  Post([kit = admanager, ads = ads_, orientation] {
    kit.CallStatic("onOritationChange", orientation);
    ads->adview.Direct("setPosition", static_cast<int>(BannerPosition::Bottom));
  });
}

void ConfigUtilityClient::CleanUp() {
  ads_->adview.Direct("destroy");
  // Ask holds the caller until the UI thread has gone through the three steps in this order. The
  // value returned only satisfies the question's type.
  Ask([kit = admanager] {
    for (const char* step : {"onPause", "onStop", "onDestroy"}) kit.CallStatic(step, Java().CurrentActivity());
    return true;
  });
}

// The advert serves only as a test that it exists. The showing goes through the AdManager class,
// which finds the advert by its name.
Question ConfigUtilityClient::ShowQuestion(const JavaObject& advert, const char* method, const char* name,
                                           int placement) const {
  if (!advert) return nullptr;
  return [kit = admanager, method, name, placement] { return kit.CallStatic<bool>(method, name, placement); };
}

// The client keeps no object for rewarded adverts, so the end of creation takes the place of the
// test for one.
Question ConfigUtilityClient::RewardQuestion(const char* method) const {
  if (!ads_->adCreatingFinished) return nullptr;
  return [kit = admanager, method] { return kit.CallStatic<bool>(method); };
}

// The banner.

int ConfigUtilityClient::getSuggestBannerAdHeight() {
  // Before initialize the AdManager class has not been looked up, so the height is 0.
  return isInitialed ? admanager.CallStatic<int>("getSuggestBannerAdHeight") : 0;
}
int ConfigUtilityClient::getCurrentSuggestBannerAdHeight() { return ads_->adview.Direct<int>("getSuggestHeight"); }
void ConfigUtilityClient::ShowBanner(int, BannerPosition position) {
  if (!ads_->adview.Get()) return;
  // The position is set before loading, so the banner does not first appear elsewhere.
  ForceUpdateBannerPosition(position);
  ads_->adview.Direct("load", bannerListener->java());
}
void ConfigUtilityClient::SetBannerVisibility(bool show) { ads_->adview.Direct("setVisibility", show); }
void ConfigUtilityClient::SetBannerVisibility(bool show, bool autopause) {
  ads_->adview.Direct("setVisibility", show, autopause);
}
void ConfigUtilityClient::SetPreferedBannerSize(BannerSize size) {
  // Stored even when it comes too late, but initialize has then already sent the earlier value.
  preferedBannerSize = size;
  if (isInitialed) Log::Error("SetPreferedBannerSize should called before ConfigUtilityClient.initialize()");
}
void ConfigUtilityClient::ForceUpdateBannerPosition(BannerPosition position) {
  ads_->adview.Direct("setPosition", static_cast<int>(position));
}
bool ConfigUtilityClient::IsBannerLoaded() { return Ask(IsLoaded(ads_->adview.Get())); }
// A missing banner is an ordinary case here: the answer is false in the next frame, and nothing is
// logged, as Get is used instead of Expected.
Routine ConfigUtilityClient::IsBannerLoadedCo(Answer answer) {
  const JavaObject adview = ads_->adview.Get();
  return adview ? Poll(IsLoaded(adview), std::move(answer)) : RefuseNextFrame(std::move(answer));
}

// Interstitials.

void ConfigUtilityClient::LoadInterstitial() { PostLoad(ads_->interad.Get(), interadListener); }
bool ConfigUtilityClient::IsInterstitialLoaded(int) { return Ask(IsLoaded(ads_->interad.Expected())); }
Routine ConfigUtilityClient::IsInterstitialLoadedCo(int, Answer answer) {
  return Poll(IsLoaded(ads_->interad.Expected()), std::move(answer));
}
bool ConfigUtilityClient::ShowInterstitial(int placement) {
  return Ask(ShowQuestion(ads_->interad.Expected(), "showInterAd", "inter", placement));
}
Routine ConfigUtilityClient::ShowInterstitialCo(int placement, Answer answer) {
  return Poll(ShowQuestion(ads_->interad.Expected(), "showInterAd", "inter", placement), std::move(answer));
}

// Rewarded adverts.

void ConfigUtilityClient::LoadRewardVideo() {
  // A request made before creation has ended is dropped, not kept for later, so the caller has to
  // ask again.
  if (!ads_->adCreatingFinished) return;
  Post([kit = admanager, proxy = rewardListener->java()] { kit.CallStatic("loadRewardAd", proxy); });
}
bool ConfigUtilityClient::IsRewardLoaded() { return Ask(RewardQuestion("isRewardAdLoaded")); }
Routine ConfigUtilityClient::IsRewardLoadedCo(Answer answer) {
  return Poll(RewardQuestion("isRewardAdLoaded"), std::move(answer));
}
bool ConfigUtilityClient::ShowRewardAd() { return Ask(RewardQuestion("showReward")); }
Routine ConfigUtilityClient::ShowRewardAdCo(Answer answer) {
  return Poll(RewardQuestion("showReward"), std::move(answer));
}

// The kit's own app-open advert.

void ConfigUtilityClient::LoadOpenAd() { PostLoad(ads_->openad.Get(), openadListener); }
bool ConfigUtilityClient::IsOpenAdLoaded(int) { return Ask(IsLoaded(ads_->openad.Expected())); }
Routine ConfigUtilityClient::IsOpenAdLoadedCo(int, Answer answer) {
  return Poll(IsLoaded(ads_->openad.Expected()), std::move(answer));
}
bool ConfigUtilityClient::ShowOpenAd(int placement) {
  return Ask(ShowQuestion(ads_->openad.Expected(), "showOpenAd", "open", placement));
}
Routine ConfigUtilityClient::ShowOpenAdCo(int placement, Answer answer) {
  return Poll(ShowQuestion(ads_->openad.Expected(), "showOpenAd", "open", placement), std::move(answer));
}

// Native adverts.

void ConfigUtilityClient::LoadNativeAd() {
  if (const JavaObject nativead = ads_->nativead.Get()) nativead.Call("load", nativeListener->java());
}
bool ConfigUtilityClient::IsNativeAdLoaded() { return ads_->nativead.Direct<bool>("isLoaded"); }
JavaObject ConfigUtilityClient::GetValidNativeAd() { return ads_->nativead.Direct<JavaObject>("getFirstValidAd"); }
void ConfigUtilityClient::ReloadNativeAd(const JavaValue& nativeAd) {
  // A value that holds no Java object is ignored. The task keeps its own copy, so the caller need
  // not hold on to the value.
  if (nativeAd.Is<JavaObject>()) Post([nativeAd] { nativeAd.As<JavaObject>().Call("reload"); });
}

}  // namespace vx
