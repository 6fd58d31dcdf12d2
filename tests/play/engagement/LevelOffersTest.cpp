// The rate prompt and the surprise chest, which may meet the player at the start of a riddle.
#include <gmock/gmock.h>

#include "analytics/experiments/Experiments.h"
#include "engagement/rate/RatePanel.h"
#include "engagement/surprise/SurprisePanel.h"
#include "play/riddle/Riddles.h"

namespace vx {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

Play AskedToRate() {
  return Play::AtLevel(5)
      .With("AlreadyRate", 0)
      .WithSettings(R"({"store_url": "https://store.example/store/apps/details", "package_id": "a.b"})");
}

// Meets each condition of the chest while the coins stay below 15. Tests break one condition by
// chaining a further With or WithAdverts, whose later value replaces the one set here.
Play InSurpriseGroup(int coins) {
  return Play::AtLevel(riddles::kCandle).With(TestSurpriseChest.key, 1).WithCoins(coins).WithAdverts({"rewarded"});
}

void StartLevelAgain(Play& game) {
  GameControl::single->ResetLevel();
  game.Wait(3);
}

TEST(RatePrompt, OnlyFiveStarsLeadToTheStoreAndEachRatingCountsOnce) {
  for (const std::string stars : {"1", "4", "5"}) {
    Play game = AskedToRate();
    game.Tap("OnClickStar5");
    // Five stars were tapped just before, so the rounds with "1" and "4" also show that the last
    // tap decides.
    game.Tap("OnClickStar" + stars);
    game.TakeEvents();
    game.Tap("OnRateBtnClick");
    // A second press while the panel is closing must not send a second event or open the store
    // again.
    RatePanel::single->OnRateBtnClick();
    game.WaitForPopup("");
    EXPECT_EQ(game.prefs().GetInt("AlreadyRate"), 1);
    EXPECT_THAT(game.TakeEvents(), Contains("rate rate=" + stars).Times(1));
    // The comparison converts to 1 or 0: the address is opened exactly once for five stars and not
    // at all for the others.
    EXPECT_THAT(game.harness().openedUrls,
                Contains("https://store.example/store/apps/details?id=a.b").Times(stars == "5"));
  }
}

TEST(RatePrompt, ShakesWithoutStarsAndForgetsThoseOfTheLastShowing) {
  Play game = AskedToRate();
  for (int showing = 0; showing < 2; ++showing) {
    game.Tap("OnRateBtnClick");
    // 0.06 seconds falls within the shake; 0.36 seconds after the tap the body must rest at
    // exactly 0 again.
    game.Wait(0.06);
    EXPECT_NE(RatePanel::single->body->position.x, 0);
    game.Wait(0.3);
    EXPECT_EQ(RatePanel::single->body->position.x, 0);
    game.Tap("OnClickStar5");
    game.Tap("CloseRatePanel");
    game.Wait(0.5);
    // If the five stars tapped before closing were kept, the second pass would send a rating
    // instead of shaking.
    RatePanel::single->Open();
  }
  EXPECT_EQ(game.prefs().GetInt("AlreadyRate"), 0);
}

TEST(SurpriseChest, IsOnlyForThePoorOfItsGroupWhileAnAdvertIsLoaded) {
  EXPECT_EQ(InSurpriseGroup(14).Popup(), "SurprisePanel");
  EXPECT_EQ(InSurpriseGroup(15).Popup(), "");
  EXPECT_EQ(InSurpriseGroup(14).With(TestSurpriseChest.key, 0).Popup(), "");
  EXPECT_EQ(InSurpriseGroup(14).WithAdverts({}).Popup(), "");
}

TEST(SurpriseChest, ComesBackAtTheNextLevelStartAndPaysWhenItHasOpened) {
  Play game = InSurpriseGroup(0);
  game.Tap("OnClickClose");
  game.WaitForPopup("");
  // Still the same level start, so the panel must refuse to open a second time.
  SurprisePanel::single->Open();
  EXPECT_EQ(game.Popup(), "");

  StartLevelAgain(game);
  const int promised = std::stoi(SurprisePanel::single->rewardTxt->text);
  EXPECT_THAT(promised, AnyOf(20, 25, 35, 50));
  game.Tap("OnClickAD");
  game.WaitUntil("the reward", [&] { return game.Shows("Reward earned"); });
  game.Tap("CloseAdvert");
  // Closing after the advert must not lose the reward: the coins are still 0 here and arrive by
  // the time the popup has gone.
  game.Tap("OnClickClose");
  EXPECT_EQ(game.Coins(), 0);
  game.WaitForPopup("");
  EXPECT_EQ(game.Coins(), promised);
  EXPECT_EQ(game.prefs().GetInt("SurpriseBox_Count"), 1);
}

TEST(SurpriseChest, PaysOnceEvenWhenTheBackKeyHasClosedIt) {
  for (const bool closedFirst : {false, true}) {
    Play game = InSurpriseGroup(0);
    game.Wait(0);
    // Calls the advert's callback directly, in one round before the back key and in the other
    // after the popup has closed.
    if (!closedFirst) SurprisePanel::single->OnAdCallback();
    game.Back();
    game.WaitForPopup("");
    if (closedFirst) SurprisePanel::single->OnAdCallback();
    game.Wait(2);
    EXPECT_EQ(std::to_string(game.Coins()), SurprisePanel::single->rewardTxt->text);
  }
}

TEST(LevelOffers, TheSurpriseYieldsToTheRatePromptAndBothKeepTheRulesOfTheLook) {
  for (const int theme : {0, 1}) {
    for (const ScreenSize screen : {ScreenSize{1080, 1920}, {1080, 2340}, {1440, 1920}}) {
      Play game = AskedToRate().With(TestSurpriseChest.key, 1).WithAdverts().WithTheme(theme).WithScreen(screen);
      // Both offers are due at the first start, so the order here is the priority: the surprise
      // has to wait for the level start after the rate prompt was dismissed.
      for (const char* popup : {"RatePanel", "SurprisePanel"}) {
        game.Wait(1);
        EXPECT_THAT(game.harness().Popups(), ElementsAre(popup));
        EXPECT_THAT(game.LayoutFaults(), IsEmpty());
        game.Back();
        StartLevelAgain(game);
      }
    }
  }
}

}  // namespace
}  // namespace vx
