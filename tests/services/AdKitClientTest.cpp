// The kit's client and its listeners, against a kit that only records what it is told.

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "platform/JavaBridge.h"
#include "services/ads/AndroidReleaseConfigCreator.h"
#include "services/ads/kit/AdHandler.h"
#include "services/ads/kit/ConfigUtilityClient.h"
#include "services/ads/kit/DummyConfigUtilityClient.h"
#include "services/ads/kit/OvEventReporter.h"
#include "services/ads/kit/native/UniNativeAdObject.h"
#include "support/StageTest.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

// Stands in for the Java side of the kit: each class the client looks up is defined here with
// methods that note their call and return a fixed answer. A test drives the client and then
// compares the notes from TakeCalls, where the prefix "ui:" tells on which thread a call came. Two
// threads are at work, the game's own, which runs the test, and the UI thread, so the notes are
// kept under a lock.
class AdKitClient : public StageTest {
 protected:
  AdKitClient() {
    JavaBridge& java = platform->java();
    java.SetCurrentActivity(JavaObject("activity", {}));
    // Objects appear in the notes by their class name, which is why short names are enough.
    // getConfigCenter and getInstance are not recorded themselves and so are missing from the
    // expected lists.
    const JavaObject config(
        "config",
        {Recorded("initialize"),
         Recorded("checkConfigUD", false),
         {"getConfigCenter", [this] { return JavaObject("centre", {Recorded("setOnConfigCenterUpdateListener")}); }}});
    java.Define("com.utility.ConfigUtility", {{"getInstance", [config] { return config; }}});
    DefineClass("com.utility.firebase.report.FirebaseReporter", JavaObject("reporter", {}));
    DefineClass("com.utility.ad.view.AdViewClient", Advert("banner"));

    JavaMethods kit{Recorded("getInterstitialAd", Advert("inter")), Recorded("getUniNativeAd", Advert("native")),
                    Recorded("getOpenAd", Advert("open"))};
    // These answer true, the default of Recorded, and so do the questions that the client asks
    // through them.
    for (const char* name :
         {"setPreferedBannerSize", "addTestDevices", "setAdjustEnabled", "setFirebaseEnabled",
          "setMediationInitListener", "onCreate", "onStart", "onResume", "onPause", "onStop", "onDestroy",
          "onOritationChange", "showInterAd", "loadRewardAd", "isRewardAdLoaded", "showReward", "showOpenAd"}) {
      kit.push_back(Recorded(name));
    }
    java.Define("com.utility.ad.AdManager", kit);
  }
  // The UI thread must end before the lock and the notes are destroyed, as a late call would still
  // write to them.
  ~AdKitClient() override { platform->java().uiThread().Stop(); }

  /// Records each call as "name(arguments)", after "ui:" when it comes on the UI thread.
  JavaMethod Recorded(const std::string& name, JavaValue result = true, const std::string& owner = "") {
    const auto record = [=, this](const JavaArgs& args) {
      Calls words;
      std::ranges::transform(args, std::back_inserter(words), Describe);
      const bool onUiThread = platform->java().uiThread().IsCurrent();
      const std::lock_guard lock(mutex_);
      calls_.push_back(fmt::format("{}{}{}({})", onUiThread ? "ui:" : "", owner, name, fmt::join(words, ",")));
      // The call is noted before it fails, and the name is compared without its owner.
      if (name == failing) throw JavaException("broken " + name);
      return result;
    };
    return {name, record};
  }
  // Every construction hands out the same instance and is noted as, for example,
  // "reporter.<init>()".
  void DefineClass(const std::string& name, const JavaObject& instance) {
    platform->java().Define(name, {Recorded(JavaClass::kConstructor, instance, instance.ClassName() + ".")});
  }

  Calls TakeCalls() {
    // Waiting comes first, so that work already posted to the UI thread is counted. It must happen
    // outside the lock, because that work needs the lock to note its calls and would otherwise
    // never finish. Taking the notes also empties them, so each check sees only what came since
    // the last one.
    platform->java().uiThread().WaitIdle();
    const std::lock_guard lock(mutex_);
    return std::exchange(calls_, {});
  }

  /// Without a host the objects are asked for at once.
  void StartWithEveryFormat() {
    // Both flags are static and have to be set before initialize, which asks for the objects. The
    // calls of the start are thrown away, so a test begins with empty notes.
    ConfigUtilityClient::USENATIVE = true;
    ConfigUtilityClient::USEOPEN = true;
    client->initialize(nullptr, [] {});
    TakeCalls();
  }

  /// Runs a polled question to its answer.
  template <class Question>
  bool Polled(Question question) {
    std::optional<bool> answer;
    Spawn<Component>().StartRoutine(question([&](bool result) { answer = result; }));
    Step();
    // The answer has to arrive within the single step above; if it does not, value() throws and
    // the test fails instead of reading a false.
    return answer.value();
  }

  std::unique_ptr<ConfigUtilityClient> client = std::make_unique<ConfigUtilityClient>();
  std::string failing;

 private:
  static std::string Describe(const JavaValue& value) {
    if (value.Is<int>()) return std::to_string(value.As<int>());
    if (value.Is<bool>()) return value.As<bool>() ? "true" : "false";
    if (!value.Is<JavaObject>()) return value.As<std::string>();
    const std::string name = value.As<JavaObject>().ClassName();
    // Cuts at the last dot or dollar sign, so "a.b$C" becomes "C". If there is neither, npos + 1
    // wraps to 0 and the whole name stays, as with "activity".
    return name.substr(name.find_last_of(".$") + 1);
  }

  JavaObject Advert(const std::string& name) {
    JavaMethods methods;
    for (const char* each : {"load", "isLoaded", "setPosition", "setVisibility", "destroy"}) {
      methods.push_back(Recorded(each, true, name + "."));
    }
    return {name, methods};
  }

  std::mutex mutex_;
  Calls calls_;
};

TEST_F(AdKitClient, StartsTheKitAndHasItsObjectsMadeOnTheUiThread) {
  client->initialize(Spawn<Component>(), [] {});
  EXPECT_THAT(TakeCalls(),
              ElementsAre("setPreferedBannerSize(6)", "addTestDevices(test-device-1)", "addTestDevices(test-device-2)",
                          "addTestDevices(test-device-3)", "addTestDevices(test-device-4)", "initialize(activity,,{})",
                          "setAdjustEnabled(true)", "reporter.<init>()", "setFirebaseEnabled(reporter)",
                          "setOnConfigCenterUpdateListener(OnConfigCenterUpdateListener)", "checkConfigUD(activity)"));
  EXPECT_EQ(log.Count("localConfigCreator is not set"), 1);

  // With || the next question is asked only after a false, so all five are reached here, and a
  // single true would fail the check.
  EXPECT_FALSE(client->IsRewardLoaded() || client->ShowRewardAd() || client->ShowInterstitial(0) ||
               client->IsBannerLoaded() || client->IsOpenAdLoaded(0));
  EXPECT_EQ(log.Count("initial error"), 2);
  client->ShowBanner(0, BannerPosition::Bottom);
  client->LoadInterstitial();
  client->LoadRewardVideo();
  EXPECT_THAT(TakeCalls(), IsEmpty()) << "nothing reaches the kit before its objects exist";

  // The host's routine needs this step to have the objects made. The banner and the loads
  // requested before it do not show up afterwards: they were dropped, not kept for later.
  Step();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("ui:setMediationInitListener(MediationInitializeListener)", "ui:onCreate(activity)",
                          "ui:getInterstitialAd(inter)", "ui:banner.<init>(banner,activity,2)", "ui:onStart(activity)",
                          "ui:onResume(activity)"));
}

TEST_F(AdKitClient, EachOperationMakesItsCallOnItsThread) {
  StartWithEveryFormat();
  // The first three requests reach the kit directly on the game thread, and the others are posted
  // to the UI thread after them. This makes the order of the whole list certain although two
  // threads write it.
  client->ShowBanner(7, BannerPosition::Top);
  client->SetBannerVisibility(true, false);
  client->LoadNativeAd();
  client->UpdateOrientation(1);
  client->LoadInterstitial();
  client->LoadRewardVideo();
  client->LoadOpenAd();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("banner.setPosition(1)", "banner.load(AdViewListener)", "banner.setVisibility(true,false)",
                          "native.load(UniNativeAdListener)", "ui:onOritationChange(1)", "ui:banner.setPosition(2)",
                          "ui:inter.load(InterstitialAdListener)", "ui:loadRewardAd(RewardedAdListener)",
                          "ui:open.load(InterstitialAdListener)"));

  const Calls questions{"ui:banner.isLoaded()",  "ui:inter.isLoaded()", "ui:showInterAd(inter,7)",
                        "ui:isRewardAdLoaded()", "ui:showReward()",     "ui:open.isLoaded()",
                        "ui:showOpenAd(open,7)"};
  // Each question is answered with true, so && goes on to the next one, and the notes come in the
  // order written here. The polled forms below must lead to the same calls.
  EXPECT_TRUE(client->IsBannerLoaded() && client->IsInterstitialLoaded(7) && client->ShowInterstitial(7) &&
              client->IsRewardLoaded() && client->ShowRewardAd() && client->IsOpenAdLoaded(7) && client->ShowOpenAd(7));
  EXPECT_EQ(TakeCalls(), questions);
  const auto polled = [this](auto operation, auto... placement) {
    // The callback stays open as the last argument, so a placement of 7 ends up as
    // operation(client, 7, callback).
    return Polled(std::bind_front(operation, client.get(), placement...));
  };
  using Client = ConfigUtilityClient;
  EXPECT_TRUE(polled(&Client::IsBannerLoadedCo) && polled(&Client::IsInterstitialLoadedCo, 7) &&
              polled(&Client::ShowInterstitialCo, 7) && polled(&Client::IsRewardLoadedCo) &&
              polled(&Client::ShowRewardAdCo) && polled(&Client::IsOpenAdLoadedCo, 7) &&
              polled(&Client::ShowOpenAdCo, 7));
  EXPECT_EQ(TakeCalls(), questions);

  client->CleanUp();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("banner.destroy()", "ui:onPause(activity)", "ui:onStop(activity)", "ui:onDestroy(activity)"));
}

TEST_F(AdKitClient, AQuestionThatFailsOrIsDroppedAnswersFalse) {
  // Set before the start, so that the UI thread finds it in place. Each of the two ways of asking
  // logs the exception once and turns it into false.
  failing = "showReward";
  StartWithEveryFormat();
  EXPECT_FALSE(client->ShowRewardAd());
  EXPECT_FALSE(Polled([&](auto answer) { return client->ShowRewardAdCo(answer); }));
  EXPECT_EQ(log.Count("broken showReward"), 2);
  // The temporary client is gone once the lambda returns, before its routine is started.
  EXPECT_FALSE(Polled([](auto answer) { return DummyConfigUtilityClient().ShowRewardAdCo(answer); }));

  // With no thread left to answer, the question must come back as false instead of waiting for
  // ever.
  platform->java().uiThread().Stop();
  EXPECT_FALSE(client->IsRewardLoaded());
}

TEST_F(AdKitClient, RequestsThatOutliveTheGameTouchNothingOfIt) {
  std::promise<void> release;
  // Holds the UI thread up, so that everything posted below stays queued until the game is gone.
  // share() makes the captured future copyable.
  platform->java().RunOnUiThread([busy = release.get_future().share()] { busy.wait(); });
  client->initialize(nullptr, [] {});
  // Keeps the Java side of the listener beyond the client's life, for the late call at the end.
  const JavaObject listener = client->rewardListener->java();
  client->UpdateOrientation(1);
  Spawn<Component>().StartRoutine(ui_thread::Poll([] { return true; }, [](bool) { ADD_FAILURE(); }));

  // The client goes first, then the stage is replaced, and only then may the queued work run. The
  // poll's callback must not be called any more, while the request to the kit itself is still
  // carried out.
  client.reset();
  stage.emplace();
  release.set_value();
  EXPECT_THAT(TakeCalls(), testing::Contains("ui:banner.setPosition(2)"));
  AdHandler::Install();
  // The reward arrives for a listener that no longer exists, and the step gives anything it queued
  // the chance to run.
  listener.Call("onFinishWithReward", nullptr);
  Step();
}

TEST_F(AdKitClient, NoticesReachTheGameThreadInOrderWithTheirData) {
  AdHandler::Install();
  RewardVideoAdListener listener;
  Calls heard;
  // Notices are sent from another thread, but the handlers have to run on the one that the test
  // runs on.
  const auto hear = [&, game = std::this_thread::get_id()](std::string what) {
    EXPECT_EQ(std::this_thread::get_id(), game);
    heard.push_back(std::move(what));
  };
  listener.OnShow.Join(listener, [&](auto&, const AdLoadedEventArgs& data) { hear(data.Source + data.Id); });
  listener.OnDismiss.Join(listener, [&](auto&&...) { hear("dismiss"); });
  listener.OnAdRevenuePaid.Join(listener, [&](auto&, const AdRevenueEventArgs& data) {
    hear(fmt::format("{} {}{}{}{}{}", data.Revenue, data.Mediation, data.Network, data.Adunit, data.Placement,
                     data.Adformat));
  });

  log.ExpectFailures();
  // Joining at once means that all notices are queued before the next check. Nothing may be heard
  // until a step runs them.
  std::jthread([proxy = listener.java()] {
    proxy.Call("onSuccess", nullptr);
    proxy.Call("onShow", nullptr, "source", "Id");
    // Throws in the middle of the queue; the notices behind it must still be delivered.
    AdHandler::ExecuteOnMainThread([] { throw std::runtime_error("a failing action"); });
    // A different letter for each text shows that every argument lands in its own field, which
    // gives "0.5 abcde".
    proxy.Call("onAdRevenuePaid", nullptr, 0.5, "a", "b", "c", "d", "e");
    proxy.Call("onDismiss", nullptr);
  }).join();
  EXPECT_THAT(heard, IsEmpty());
  Step();
  EXPECT_THAT(heard, ElementsAre("sourceId", "0.5 abcde", "dismiss"));
  EXPECT_EQ(log.Count("reward ad loaded"), 1);
}

TEST_F(AdKitClient, TheKitsReporterGetsBoxedValues) {
  DefineClass("java.util.HashMap", JavaObject("map", {Recorded("put")}));
  DefineClass("java.lang.Integer", JavaObject("Integer", {}));
  const JavaObject reporter("reporter", {Recorded("logEventInJsonType")});
  platform->java().Define("com.utility.ov.report.OvEventsReporter", {{"getInstance", [=] { return reporter; }}});
  // The number is passed on as an Integer object built from 12, while the text goes into the map
  // as it is.
  OvEventReporter::LogEvent("pass", {{"level", 12}, {"mode", "emoji"}});
  EXPECT_THAT(TakeCalls(), ElementsAre("map.<init>()", "Integer.<init>(12)", "put(level,Integer)", "put(mode,emoji)",
                                       "logEventInJsonType(pass,map)"));
}

TEST_F(AdKitClient, ANativeAdvertFillsAndRegistersTheAreasThatExist) {
  // Notes only the first argument, the area being registered, whatever else the call is given.
  JavaMethods methods{{"registerView", [this](const JavaArgs& args) { return Recorded("view")({args[0]}); }}};
  for (const std::string text : {"AdvertiserName", "Headline", "LinkDescription", "Body", "CallToAction",
                                 "SocialContext", "SponsoredTranslation", "AdTranslation", "PromotedTranslation",
                                 "AdChoicesImageURL", "AdChoicesText", "AdChoicesLinkURL"}) {
    // Each getter returns its own name, so a label filled from the wrong one would show it.
    methods.push_back({"get" + text, [text] { return text; }});
  }
  auto& view = Spawn<UniNativeAdObject>();
  // Only the headline has a label, so only it and the root are registered, although the advert
  // offers texts for other areas too. An empty advert, shown first, must not reach the kit at all.
  view.headline = view.object().AddChild("Headline").Add<Label>();
  view.Show({});
  EXPECT_THAT(TakeCalls(), IsEmpty());
  view.Show(JavaObject("native", methods));
  EXPECT_EQ(view.headline->text, "Headline");
  EXPECT_THAT(TakeCalls(), ElementsAre("ui:view(root)", "ui:view(headline)"));
}

TEST_F(AdKitClient, TheLocalConfigurationKeepsItsOrder) {
  // Compared as text, so the order of the keys counts: sorted keys would put "ad" before "type"
  // and fail here.
  EXPECT_EQ(AndroidReleaseConfigCreator().CreateLocalConfig(),
            R"({"ad":{"banner":{"type":"priority","ad":[{"type":"maxwrap","id":"placeholder-maxbanner","valid":30},)"
            R"({"type":"google","id":"placeholder-admobbanner1","valid":30,"bid":0.6},)"
            R"({"type":"google","id":"placeholder-admobbanner2","valid":30,"bid":0.3}]},)"
            R"("inter":{"type":"priority","ad":[{"type":"max","id":"placeholder-maxinter"}]},)"
            R"("_rewarded":{"type":"priority","ad":[{"type":"max","id":"placeholder-maxreward"},)"
            R"({"type":"google","id":"placeholder-admobreward"}]}}})");
}

}  // namespace
}  // namespace vx
