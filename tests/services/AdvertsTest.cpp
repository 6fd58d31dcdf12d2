// The advert logic in the whole game, with the stand-in kit.

#include <gmock/gmock.h>

#include "riddle/boosters/ItemButton.h"
#include "scenes/kit/Kit.h"
#include "services/ads/ADloading.h"
#include "services/ads/AdManager.h"
#include "services/ads/TimerScript.h"
#include "services/ads/WacthAds.h"
#include "shell/LiveMode.h"
#include "support/Board.h"
#include "support/MainSequence.h"
#include "support/Play.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr const char* kBanner = "banner advert";
constexpr const char* kFullScreen = "This is a placeholder";

// Wraps bare key-value pairs in the settings of the local advert kit, so a case states just the
// keys it changes: `"fails": true` becomes {"local": {"adverts": {"fails": true}}}.
std::string Kit(const std::string& keys) { return R"({"local": {"adverts": {)" + keys + "}}}"; }

double Now(Play& game) { return game.harness().game.platform.time.Elapsed(); }

AdManager& Adverts(Play& game) { return game.Find<AdManager>(); }

// Lets the start-up reports come in and discards them, so that a later exact match with
// ElementsAre sees only what the test itself caused.
void SkipStartEvents(Play& game) {
  game.Wait(1);
  game.TakeEvents();
}

/// Stands for any panel with a reward button.
struct RewardPanel : Referable {
  // Both callbacks are entered under the same id and bound to this object, so a payout reaches the
  // panel only while it lives. The test with a temporary panel relies on that.
  explicit RewardPanel(RewardId id) : id(id) {
    RewardTable::OnPayout(id, *this, &RewardPanel::Pay);
    RewardTable::OnDismissal(id, *this, &RewardPanel::Dismissed);
  }
  // Hands itself over as the retry when no advert is loaded. Once one arrives, the same method
  // runs again and takes the other branch.
  void OnClick() {
    if (!AdManager::_instance->rewardedAdIsLoaded())
      return ADloading::single->WaitingForRewardAD(*this, &RewardPanel::OnClick);
    AdManager::_instance->UserChoseToWatchAd(id);
  }
  // Pay and Dismissed append to one string, so a test can check the order as well as the number of
  // calls: "paid closed " differs from "closed paid ".
  void Pay() { heard += "paid "; }
  void Dismissed() { heard += "closed "; }

  RewardId id;
  std::string heard;
};

// The wait for the config and the wait for readiness each give up after three seconds. A config
// after 1 s and readiness 1 s later make 2. A config due at 3.5 s is given up at 3, and readiness
// 1 s later makes 4. When neither comes, the result is 3 + 3 = 6, or just 3 if the kit does not
// wait for the config first.
TEST(AdvertStart, GoesOnWhenTheKitIsReadyOrHasHadItsTime) {
  struct Case {
    const char* kit;
    double readyAt;
    int configTimeouts;
  };
  for (const auto& [kit, readyAt, configTimeouts] : {
           Case{R"("waits_for_config": true, "config_after": 1, "ready_after": 1)", 2, 0},
           Case{R"("waits_for_config": true, "config_after": 3.5, "ready_after": 1)", 4, 1},
           Case{R"("waits_for_config": false, "config_after": -1, "ready_after": -1)", 3, 1},
           Case{R"("waits_for_config": true, "config_after": -1, "ready_after": -1)", 6, 1},
       }) {
    SCOPED_TRACE(kit);
    // A load time of zero makes the banner appear as soon as the kit is ready, so the moment it
    // shows measures the start and not the loading.
    Play game = Play::NewInstall().WithSettings(Kit(kit)).WithSettings(Kit(R"("load_after": 0)"));
    game.WaitUntil("the banner", [&] { return game.Shows(kBanner); });
    // Accepts a banner from 0.01 s before to 0.11 s after the expected time, which leaves room for
    // a few frames.
    EXPECT_NEAR(Now(game), readyAt + 0.05, 0.06);
    // Plays on past the timeouts, so that a second timeout or a second banner load would show up
    // in the counts below.
    game.Wait(4);
    EXPECT_EQ(game.log().Count("timeout for wait config update"), configTimeouts);
    EXPECT_EQ(game.log().Count("banner ad loaded"), 1);
  }
}

// Requests for adverts must do nothing when the kit has failed, and the home screen must still
// take taps.
TEST(AdvertStart, AFailingKitLeavesAGameWithoutAdverts) {
  Play game = Play::AtHome().WithAdverts().WithSettings(Kit(R"("fails": true)"));
  game.Wait(2);
  Adverts(game).ShowInterAd();
  Adverts(game).UserChoseToWatchAd(RewardId::Shop);
  game.Wait(0.5);
  EXPECT_FALSE(game.Shows(kBanner) || Adverts(game).InterAdFirstShow);
  EXPECT_TRUE(game.CanTap("LoadGame"));
}

// The start scene holds the way home open for the advert, but for five seconds at most. An advert
// loaded after 1 s leaves home at 2.3 s, one after 3 s delays it to 3, and one due at 5.2 s is
// given up at 5. Level 5 and a player who removed adverts get none.
TEST(AppOpenAdvert, GreetsPlayersFromLevelSixWhoKeepAdverts) {
  struct Case {
    int level, removed;
    const char* loadAfter;
    double homeAt;
    bool shown;
  };
  for (const auto& [level, removed, loadAfter, homeAt, shown] :
       {Case{5, 0, "1", 2.3, false}, Case{6, 1, "1", 2.3, false}, Case{6, 0, "1", 2.3, true}, Case{6, 0, "3", 3, true},
        Case{6, 0, "5.2", 5, false}}) {
    SCOPED_TRACE(fmt::format("level {}, removed {}, loads after {}", level, removed, loadAfter));
    Play game = Play::NewInstall()
                    .WithCoins(0)
                    .WithTheme(0)
                    .With("EnglishLevel", level)
                    .With("Ad For Free", removed)
                    .WithAdverts({"app_open"})
                    .WithSettings(Kit(std::string(R"("load_after": )") + loadAfter));
    game.WaitForScene("Start");
    EXPECT_NEAR(Now(game), homeAt, 0.1);
    game.Wait(1);
    // An assertion and not an expectation, because the back key below would act on the game itself
    // if no advert were there to take it.
    ASSERT_EQ(game.Shows(kFullScreen), shown);
    if (!shown) continue;
    game.Back();
    game.Wait(4);
    EXPECT_FALSE(game.Shows(kFullScreen)) << "it comes once";
    EXPECT_NE(game.Popup(), "QuitPanel") << "the back key was the advert's alone";
  }
}

// Two requests in a row must count as one advert, in the reported events as well as in the stored
// total.
TEST(Interstitial, IsCountedAndReportedAndStopsTheGamesClock) {
  Play game = Play::AtHome().WithAdverts();
  SkipStartEvents(game);
  Adverts(game).ShowInterAd();
  Adverts(game).ShowInterAd();
  EXPECT_TRUE(Adverts(game).InterAdFirstShow);
  // Starts the thirty seconds anew just before the advert is closed, so the waits below can be
  // added up from here.
  TimerScript::_instance->ResetTimer();
  game.Tap("ClickAdvert");
  EXPECT_FALSE(game.CanTap("LoadGame"));
  // These ten seconds pass under the advert and must not count. With them the clock would stand at
  // 39.9 at the first check below, and hasInterAd would already be true.
  game.Wait(10);
  game.Tap("CloseAdvert");
  EXPECT_THAT(game.TakeEvents(),
              ElementsAre("FullAdsShow", "AdImpression ad_type=interstitial", "AdClick ad_type=interstitial"));
  EXPECT_EQ(game.prefs().GetInt("Total_AdsCount"), 1);

  game.Wait(29.9);
  EXPECT_FALSE(TimerScript::hasInterAd);
  game.Wait(0.2);
  EXPECT_TRUE(TimerScript::hasInterAd);
  EXPECT_TRUE(Adverts(game).interAdIsLoaded()) << "the kit reloads by itself";
}

TEST(Interstitial, SparesTheFirstSixLevelsThenComesAtOnceAndEveryThirtySeconds) {
  Play game = Play::AtLevel(5).With("HasShowAdPanel", 1).WithAdverts();
  // Plays one level to its end and tells whether an advert followed. It leaves the game on its way
  // to the next level, so the calls must go through the levels in order.
  const auto followsThePass = [&](int level, double thinkingTime) {
    sequence::WaitForLevel(game, level);
    game.Wait(thinkingTime);
    sequence::Solve(game);
    game.WaitForPopup("SuccessPanel");
    game.Wait(3);
    const bool came = game.Shows(kFullScreen);
    // An open advert keeps taps from what lies under it, so it has to go before the sequence can
    // move on.
    if (came) game.Tap("CloseAdvert");
    sequence::GoOn(game);
    return came;
  };
  EXPECT_FALSE(followsThePass(5, 0));
  // With the clock just restarted, an advert after level 6 can't be owed to thirty elapsed
  // seconds.
  TimerScript::_instance->ResetTimer();
  EXPECT_TRUE(followsThePass(6, 0)) << "the run's first one does not wait for the clock";
  EXPECT_FALSE(followsThePass(7, 0));
  // Twenty seconds of thinking, added to the time that levels 7 and 8 take to play, carry the
  // clock past thirty. Level 7 alone did not.
  EXPECT_TRUE(followsThePass(8, 20));
}

// Removal is checked twice: in the run where it happens and again after a restart, where it can
// only come from what was stored. Rewarded adverts stay available both times.
TEST(RemovedAdverts, StayAwayAcrossARestartButRewardsRemain) {
  Play game = Play::AtHome().WithAdverts().WithScreen({540, 960});
  EXPECT_TRUE(game.Shows(kBanner));
  EXPECT_EQ(ADController::_instance->GetBannerHeight(), 75);
  Adverts(game).RemoveBannerForever();
  for (int run = 0; run < 2; ++run, game.Restart()) {
    Adverts(game).RequestBanner();
    Adverts(game).ShowInterAd();
    game.Wait(0.5);
    EXPECT_FALSE(game.Shows(kBanner) || game.Shows(kFullScreen));
    EXPECT_TRUE(Adverts(game).rewardedAdIsLoaded());
  }
}

// The reward is earned somewhere between 2.8 and 3.1 seconds of watching. The kit may report it
// before or after the closing, and the panel must be paid in either order. An advert closed too
// early brings the dismissal alone and no mission step.
TEST(RewardedAdvert, PaysItsPanelOnceAndOnlyWhenWatchedToTheEnd) {
  struct Case {
    const char* kit;
    double seconds;
    const char* heard;
    int missionSteps;
  };
  for (const auto& [kit, seconds, heard, missionSteps] :
       {Case{"", 5, "paid closed ", 1}, Case{R"("pays_after_closing": true)", 3.1, "closed paid ", 1},
        Case{"", 2.8, "closed ", 0}, Case{R"("pays_after_closing": true)", 1, "closed ", 0}}) {
    Play game = Play::AtHome().With("EnglishLevel", 4).WithAdverts().WithSettings(Kit(kit));
    // Gets the game under way before the listener and the panels enter themselves in static tables
    // that the game also uses.
    game.harness();
    int steps = 0;
    AdManager::onAdWatched.Connect([&] { ++steps; });
    // The second panel waits under another id and must hear nothing, which shows that payouts go
    // by id and not to whoever is registered.
    RewardPanel other(RewardId::DoubleSignIn), panel(RewardId::QuizTryAgain);
    SkipStartEvents(game);
    panel.OnClick();
    game.WatchAdvert(seconds);
    EXPECT_EQ(panel.heard, heard);
    EXPECT_EQ(other.heard, "");
    EXPECT_EQ(steps, missionSteps);
    // The reports are the same in all four cases, paid or not. The group is the player's level, 4.
    EXPECT_THAT(game.TakeEvents(),
                ElementsAre("VideoAdsShow", "VideoAdsByLevel group0=4", "AdImpression ad_type=rewarded"));
  }
}

TEST(RewardedAdvert, PaysNothingForAPanelThatIsGoneAndCoinsForAnUnknownNumber) {
  Play game = Play::AtHome().WithAdverts();
  const int coins = game.Coins();
  int missionSteps = 0;
  AdManager::onAdWatched.Connect([&] { ++missionSteps; });
  // The temporary panel is destroyed at the end of this statement, before the advert is over. The
  // payout then finds no receiver and is just logged, yet the advert still counts as a mission
  // step.
  RewardPanel(RewardId::LevelComplete).OnClick();
  game.WatchAdvert();
  EXPECT_EQ(game.Coins(), coins);
  EXPECT_EQ(missionSteps, 1);
  EXPECT_EQ(game.log().Count("Reward 1 is not paid"), 1);
  EXPECT_EQ(game.log().Count("On Dismiss something wrong!!! : "), 1);

  game.Wait(1);
  // No panel is registered under 17, and such a number falls back to fifteen coins.
  Adverts(game).UserChoseToWatchAd(RewardId{17});
  game.WatchAdvert();
  EXPECT_EQ(game.Coins(), coins + 15);
}

TEST(RewardedAdvert, TheGameCanQuitAtAnyMomentOfARequest) {
  Play game = Play::AtHome().WithAdverts();
  // Restarts at once, after a single frame at sixty a second, and after a full second, so the
  // routines are cut off at different stages.
  for (const double seconds : {0.0, 1.0 / 60, 1.0}) {
    // Looked up on each pass, since the restart at the end of the previous one ended the game that
    // the old reference belonged to.
    ADController& controller = game.Find<ADController>();
    controller.StartRoutine(controller.showRewardAdCo());
    controller.StartRoutine(controller.showInterstitialAdCo());
    game.Wait(seconds);
    game.Restart();
    EXPECT_TRUE(game.CanTap("LoadGame"));
  }
}

// A wait lasts three seconds. While it runs the home buttons are covered, and when it ends without
// an advert the message appears and the stored retry is dropped.
TEST(AdvertWait, RetriesWhenAnAdvertComesAndElseSaysThatNoneIsReady) {
  Play game = Play::AtHome().WithAdverts().WithSettings(Kit(R"("load_after": 12)"));
  game.harness();
  RewardPanel panel(RewardId::QuizDelete);
  panel.OnClick();
  game.Wait(2.9);
  EXPECT_FALSE(game.CanTap("LoadGame") || game.Shows("No video is ready"));
  game.Wait(0.2);
  EXPECT_TRUE(game.CanTap("LoadGame") && game.Shows("No video is ready"));
  EXPECT_EQ(game.log().Count("Remove OnClick"), 1);
  // The advert arrives at 12 s, well within this wait, which ends at about 13. Since the retry is
  // gone, it must not open by itself.
  game.Wait(10);
  EXPECT_FALSE(game.Shows(kFullScreen)) << "a late advert runs no old retry";

  panel.OnClick();
  game.WatchAdvert();
  // The next advert needs about 12 s. A click at 8 would give up at 11, but the second click at 10
  // extends the wait to 13, so the arrival falls inside it and the retry runs.
  game.Wait(8);
  panel.OnClick();
  game.Wait(2);
  panel.OnClick();  // extends the wait beyond the next advert's arrival
  game.WatchAdvert();
  // Two payments in all: one for the click that found an advert ready and one for the two clicks
  // that shared a wait.
  EXPECT_EQ(panel.heard, "paid closed paid closed ");
  EXPECT_TRUE(game.CanTap("LoadGame"));
}

TEST(AdvertButton, ShowsWhileAnAdvertIsReadyAndPaysFifteenCoins) {
  Play game = Play::AtLevel(12).WithAdverts().WithSettings(Kit(R"("load_after": 1.5)"));
  const int coins = game.Coins();
  SkipStartEvents(game);
  const Object& booster = game.Find<searchbtn>().object();
  // Kept to show that the boosters do not move sideways when the advert button beside them
  // disappears.
  const float place = booster.CanvasPosition().x;
  game.Tap("OnClick");
  game.WatchAdvert();
  EXPECT_EQ(game.Coins(), coins + 15);
  EXPECT_THAT(game.TakeEvents(), IsSupersetOf({"rewardAd src=Icon", "AdsSource VideoAds=Playing"}));
  // The next advert takes 1.5 s to load. After 0.5 s the button must be gone, and after 1.7 s in
  // all it must be back.
  game.Wait(0.5);
  EXPECT_FALSE(game.CanTap("OnClick"));
  EXPECT_EQ(booster.CanvasPosition().x, place) << "the boosters stay under the finger";
  game.Wait(1.2);
  EXPECT_TRUE(game.CanTap("OnClick"));

  board::Solve(game);
  game.WaitUntil("the verdict", [] { return LiveMode::current->IsDecided(); });
  // Empties the record of sounds, so that anything heard afterwards comes from the click on the
  // decided level.
  game.TakeSounds();
  WacthAds::single->OnClick();
  EXPECT_THAT(game.TakeSounds(), IsEmpty()) << "a solved level takes no advert";
}

TEST(AdvertButton, RunsThroughFramesOfUnequalLengths) {
  Play game = Play::AtLevel(12).WithAdverts({"rewarded"});
  auto& button = game.Find<WacthAds>();
  button.tvimg = button.object().GetInChildren<Image>();
  // Four pictures for one state and a single one for the other: a position reached in the longer
  // list must not be used in the shorter one. The four are alike, so the check holds whichever of
  // them is showing.
  button.hasAd_sprite.assign(4, ui::Art("icon/video"));
  button.noAd_sprite.assign(1, ui::Art("icon/lock"));
  game.Wait(0.3);
  EXPECT_EQ(button.tvimg->sprite.Name(), "icon/video");
  button.OnClick();
  game.WatchAdvert(0);
  game.Wait(0.1);
  EXPECT_EQ(button.tvimg->sprite.Name(), "icon/lock");
}

// An organic player stays without flags whatever the campaign says. A remote flag replaces the
// network and its settings, but only when the remote config reports success: in the last case the
// fetch fails and the attribution stands.
TEST(PlayerSegment, FollowsTheAttributionAndThenTheRemoteFlags) {
  struct Case {
    const char *network, *campaign, *status, *flags, *expected;
  };
  for (const auto& [network, campaign, status, flags, expected] : {
           Case{"Organic", "ignored IAP", "Success", "", "Organic, iaa: false, iap: false, offerwall: false"},
           Case{"", "", "Success", R"("fromIAPAD")", "Google Ads, iaa: false, iap: true, offerwall: false"},
           Case{"Tapjoy", "Spring IAP", "Success", "", "Tapjoy, iaa: true, iap: true, offerwall: true"},
           Case{"mistplay", "", "Success", R"("fromIAAAD")", "Google Ads, iaa: true, iap: false, offerwall: false"},
           Case{"mistplay", "IAP", "Failure", R"("fromIAPAD")", "mistplay, iaa: true, iap: false, offerwall: true"},
       }) {
    // The doubled braces come out as single ones in the JSON, and the four plain pairs take the
    // case's values. The flags go in with their own quotes, so that the list may also be empty.
    Play game = Play::NewInstall().WithSettings(fmt::format(
        R"({{"local": {{"attribution": {{"network": "{}", "campaign": "{}"}},
                        "remote_config": {{"status": "{}", "flags": [{}]}}}}}})",
        network, campaign, status, flags));
    game.Wait(0.5);
    ADController::_instance->attributionStatus.printStatus();
    // Compares the last line of the log, so nothing may be logged between printStatus and this
    // check.
    EXPECT_EQ(game.log().Lines().back().text, std::string("platform : ") + expected);
  }
}

}  // namespace
}  // namespace vx
