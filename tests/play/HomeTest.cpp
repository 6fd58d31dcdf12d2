/*
 * Plays from the loading scene to the home scene and checks what the player is shown, paid and
 * offered on the way. Each test describes a player through stored preferences, lets game time run,
 * then reads the scene, popup, coins, sounds or events. Signals of LoadAB and StartGame are
 * connected before the wait that reaches them, because the handlers answer whether an advert, an
 * update or a sign-in is due.
 */
#include <gmock/gmock.h>

#include "analytics/PolicyManager.h"
#include "core/device/AudioManager.h"
#include "core/state/GameData.h"
#include "engine/ui/Label.h"
#include "shell/LoadAB.h"
#include "shell/UITheme.h"
#include "shell/coins/CoinPanel.h"
#include "shell/home/CoinBox.h"
#include "shell/home/StartGame.h"
#include "shell/transition/CutAnim.h"
#include "support/Play.h"

namespace vx {
namespace {

using namespace testing;

// Loads the start scene again within the same run, unlike Restart, so what follows is a second
// visit and not a new start.
void ComeHomeAgain(Play& game) {
  CutAnim::single->LoadScene_Start();
  game.Wait(1);
  game.WaitForIntro();
}

TEST(Loading, HandsOverOnceAndWaitsOnlyForAnAdvertThatCanCome) {
  struct Case {
    int level;
    int adFree;
    double advertReadyAt;
    double handOverAt;
  };
  // Level 5 and the ad-free player move on at 2.3 s. At level 6 without ad-free, loading waits for
  // the advert: it goes on at 3 when the advert is ready then, and gives up at 5 when it would
  // come only at 99.
  for (const auto& [level, adFree, advertReadyAt, handOverAt] :
       {Case{5, 0, 99, 2.3}, {6, 1, 99, 2.3}, {6, 0, 3, 3}, {6, 0, 99, 5}}) {
    Play game = Play::NewInstall().WithCoins(0).With("EnglishLevel", level).With("Ad For Free", adFree);
    const Stage& stage = game.harness().game.stage;
    int requests = 0;
    LoadAB::isOpenAdReady.Connect([&stage, at = advertReadyAt] { return stage.gameTime() >= at; });
    LoadAB::showOpenAd.Connect([&] { ++requests; });

    // The scene is looked at 0.1 s before and 0.1 s after the expected time, so for 2.3 the checks
    // fall at 2.2 and 2.4.
    game.Wait(handOverAt - 0.1);
    EXPECT_EQ(game.Scene(), "Loading");
    EXPECT_EQ(game.Shows("99"), handOverAt > 2.3);
    game.Wait(0.2);
    EXPECT_EQ(game.Scene(), "Start");
    game.Wait(2);
    // One request is expected in each row, even the ad-free one and the one whose advert never
    // became ready.
    EXPECT_EQ(requests, 1);
  }
}

TEST(Themes, TheRetiredExperimentsThemeIsTakenOverOnce) {
  Play game = Play::AtHome().WithTheme(0).With("UIThemeTestID", 1);
  EXPECT_EQ(game.Scene(), "Start2");
  // A theme set by hand has to stick. If the experiment's group were taken over again, the theme
  // would be back at 1.
  UITheme::SetUItheme(0);
  EXPECT_EQ(UITheme::themeID(), 0);
}

TEST(WelcomeGift, AFirstStartLeadsToAChestThatPaysFiftyCoinsOnce) {
  Play game = Play::NewInstall();
  game.WaitForPopup("CoinBox");
  EXPECT_EQ(game.Scene(), "Start2");
  EXPECT_TRUE(AudioManager::IsMusicPlaying());
  // The back key must not close the chest, so its x50 has to be on screen half a second later.
  game.Back();
  game.Wait(0.5);
  EXPECT_TRUE(game.Shows("x50"));

  game.Tap("OnClaimBtnClick");
  // A second tap lands on the claim button's spot while the chest is opening. The total of 50
  // below, not 100, shows that it pays nothing.
  game.harness().Tap(
      game.harness().game.stage.viewport.CanvasToScreen(CoinBox::single->claim->object().CanvasPosition()));
  game.WaitForPopup("");
  game.Wait(2);
  EXPECT_EQ(game.Coins(), 50);
  EXPECT_EQ(CoinPanel::single->cointext->text, "50");
  EXPECT_THAT(game.TakeSounds(), Contains("getcoin").Times(10));
  EXPECT_TRUE(game.CanTap("LoadGame"));

  game.Restart();
  game.WaitForIntro();
  EXPECT_NE(game.Popup(), "CoinBox");
}

TEST(WelcomeGift, ARunThatEndsWhileTheChestOpensLosesNothing) {
  for (const double seconds : {0.1, 2.0, 2.4}) {
    Play game = Play::NewInstall();
    game.Tap("OnClaimBtnClick");
    game.Wait(seconds);
    game.Restart();
    game.WaitForIntro();
    // Depending on when the run ended, the chest may be offered again. Claimed once or twice, it
    // must leave exactly 50 coins, neither 0 nor 100.
    if (game.Popup() == "CoinBox") game.Tap("OnClaimBtnClick");
    game.Wait(5);
    EXPECT_EQ(game.Coins(), 50) << seconds;
  }
}

TEST(WelcomeGift, ThePriceGroupGoesBeforeTheCountrysPlan) {
  Play game = Play::AtHome();
  game.Wait(0);
  for (const auto& [plan, reward] : {std::pair{0, 50}, {1, 100}, {5, 50}, {2, 150}}) {
    PolicyManager::itempricePlanID = plan;
    EXPECT_EQ(CoinBox::Reward(), reward);
  }
  // Plan 2 is still set from the loop above and would pay 150. Groups 0, 4 and -1 must give 50 all
  // the same, so a stored group wins even outside 1 to 3.
  for (const auto& [group, reward] : {std::pair{0, 50}, {1, 70}, {2, 100}, {3, 120}, {4, 50}, {-1, 50}}) {
    game.prefs().Set("CostTestID", group);
    EXPECT_EQ(CoinBox::Reward(), reward);
  }
}

TEST(Home, AVisitMakesOnlyTheFirstOfferThatIsDue) {
  struct Case {
    bool claimed;
    bool updateDue;
    int guideStep;
    bool signInDue;
    std::string offer;
  };
  // Going down the rows, the offer that won before is taken away: first the chest, then the
  // update, then the sign-in. Guide steps -1 and 4 let the sign-in through, while step 3 holds it
  // back and the theme offer takes its place.
  for (const Case& each : {Case{false, true, -1, true, "CoinBox"},
                           {true, true, -1, true, "update"},
                           {true, false, -1, true, "sign-in"},
                           {true, false, 4, true, "sign-in"},
                           {true, false, 3, true, "ThemeChange"},
                           {true, false, -1, false, "ThemeChange"}}) {
    Play game = Play::NewInstall().WithCoins(0).With("Tutorial Step", each.guideStep);
    if (each.claimed) game.prefs().Set("FirstTime", 1);
    std::string offers;
    StartGame::isUpdateReminderDue.Connect([&] { return each.updateDue; });
    StartGame::initUpdate.Connect([&] { offers += "update"; });
    StartGame::checkSignInDay.Connect([&] { return each.signInDue; });
    StartGame::openSignIn.Connect([&] { offers += "sign-in"; });
    game.WaitForIntro();
    // The hooks append to the same string that the popup's name is joined to, so two offers in one
    // visit would read like "updateThemeChange" and fail.
    EXPECT_EQ(offers + game.Popup(), each.offer);
  }
}

TEST(Home, APopupOpenedAsTheIntroEndsPutsOffTheOfferUntilItCloses) {
  for (const auto& [firstStart, offer] : {std::pair{true, "CoinBox"}, {false, "ThemeChange"}}) {
    // Else a returning player who has signed in today and never seen the theme offer.
    Play game =
        firstStart ? Play::NewInstall() : Play::NewInstall().With("FirstTime", 1).With("Date", "2999/01/01 00:00:00");
    game.Tap("OnSettingBtnClick");
    game.WaitForPopup("SettingPanel");
    // The offer has time to fall due while the settings are open; it must then come after they
    // close and not be lost.
    game.Wait(3);
    game.Back();
    game.WaitForPopup(offer);
  }
}

TEST(Home, ASecondVisitCountsNoLoginAndOffersNoTheme) {
  Play game = Play::AtHome().With("TestRank", 1).With("InstallTime", "2027/03/03 10:00:00");
  // Without this key the theme offer would be due again, so the empty popup below shows that the
  // second visit itself holds it back.
  game.prefs().Delete("HasShowTheme");
  ComeHomeAgain(game);
  EXPECT_EQ(game.Popup(), "");
  EXPECT_EQ(game.prefs().GetInt("LoginDay_Count"), 1);
  // The events are read after the second visit, and Times(1) allows exactly one of each.
  EXPECT_THAT(game.TakeEvents(),
              AllOf(Contains("TestRank Retention_Rank=2").Times(1), Contains("Screen screensize=1920*1080").Times(1)));
}

TEST(Home, PlayOpensTheNewestLevelOrPastTheLastTheLevelList) {
  // At level 12 the playing level moves from 3 to 12. At 9999, past the last level, it stays at 3
  // and the list opens.
  for (const auto& [level, playing, scene] : {std::tuple{12, 12, "Game2"}, {9999, 3, "Level2"}}) {
    Play game = Play::AtHome().WithTheme(1).With("EnglishLevel", level).With("EnglishPlayingLevel", 3);
    // An empty scene under the expected name is enough, as only the destination matters here.
    game.harness().game.stage.DefineScene(scene, [](Object&) {});
    game.Tap("LoadGame");
    game.WaitForScene(scene);
    EXPECT_EQ(GameData::playingLevel(), playing);
  }
}

TEST(Home, LoadingChestAndHomeFitEveryScreenInBothThemes) {
  for (const int theme : {0, 1}) {
    for (const ScreenSize screen : {ScreenSize{1080, 1920}, {1080, 2340}, {1440, 1920}}) {
      // 99949 and the chest's 50 make 99999, so the last layout check measures the coin display
      // with five full digits.
      Play game = Play::NewInstall().WithCoins(99949).WithTheme(theme).WithScreen(screen);
      game.Wait(1);
      EXPECT_THAT(game.LayoutFaults(), IsEmpty());
      game.WaitForIntro();
      EXPECT_THAT(game.LayoutFaults(), IsEmpty());
      game.Tap("OnClaimBtnClick");
      game.Wait(6);
      EXPECT_THAT(game.LayoutFaults(), IsEmpty());
    }
  }
}

TEST(Home, ModeTitlesStayClearOfTheirLockBadges) {
  // Russian names the daily challenge in two long words, which fill the title's whole box.
  for (const char* language : {"English", "Russian"}) {
    Play game = Play::AtHome().With("Language", language);
    int badges = 0;
    for (const ScreenItem& item : game.harness().Items()) {
      const Object* badge = item.object->Find("ui/circle");
      const Label* title = item.object->GetInChildren<Label>();
      if (!item.tappable || !badge || !title) continue;
      ++badges;
      // Both rectangles are brought into canvas space, since the local ones of two objects cannot
      // be compared.
      const auto bounds = [](const Object& object) { return object.CanvasPose().Bounds(object.LocalRect()); };
      EXPECT_LE(bounds(*badge).max.x, bounds(title->object()).min.x) << language << " " << item.object->name;
    }
    // Without this, a home scene in which no badge was found would pass with nothing compared.
    EXPECT_GT(badges, 0) << language;
  }
}

}  // namespace
}  // namespace vx
