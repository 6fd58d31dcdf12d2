/*
 * Checks the daily sign-in, first its rules as plain functions and then its panels in a running
 * game. The rules say when a new day opens and what a roll pays. In the game, a stored date is
 * compared with the clock when a scene or a level starts, and if a day has passed the cards are
 * dealt. One card is free, a further one needs an advert, and the coins are paid at the claim. The
 * remaining tests open the panels of the week and of the boxes through a tester's entry, and many
 * of them repeat a claim to show that it pays once.
 */
#include <limits>

#include "engagement/DayBoundary.h"
#include "engagement/missions/MissionControl.h"
#include "engagement/signin/DailyPanel.h"
#include "engagement/signin/DailyTest.h"
#include "engagement/signin/NewDailypanel.h"
#include "play/engagement/SignIns.h"
#include "riddle/level/GameControl.h"
#include "services/ads/RewardTable.h"
#include "support/Board.h"

namespace vx {
namespace {

using signins::Due;
using signins::OpenForTester;
using testing::AnyOf;
using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

bool ShowsCards() { return NewDailypanel::single->object().IsShown(); }

/// Returns the coins on its face, be it turned or not.
int TapCard(Play& game, int index) {
  // The cards need a moment to be dealt before they can be tapped. The amount is already on the
  // face at that time, so a caller gets it even while an advert for the card is still running.
  game.Wait(1);
  const Ref<DailyCard> card = NewDailypanel::single->cards[index];
  game.TapWhere("a card", [&](const ScreenItem& item) { return item.object.Get() == &card->object(); });
  return std::atoi(card->rewardText->text.c_str());
}

// Expects that no card has been turned yet, since a later one would ask for an advert.
int ClaimFreeCard(Play& game) {
  const int coins = TapCard(game, 0);
  game.Tap("OnClickClaim");
  game.Wait(0.4);
  return coins;
}

// Moving the clock alone shows nothing; a test must restart or go to the next level before the
// date is looked at.
void SetClock(Play& game, DateTime date) { game.harness().game.platform.time.SetDate(date); }

TEST(SignInRules, ADayOpensAtMidnightPlusTheMinutesOfTheLastOne) {
  // The hour of the last sign-in is dropped while its minutes and seconds are kept: 23:59:30 makes
  // the next day open at 00:59:30, and 08:15 makes it open at 00:15. A clock set back does not
  // open a day.
  const DateTime late(2024, 5, 1, 23, 59, 30);
  EXPECT_FALSE(IsNewDay(late, {2024, 5, 2, 0, 59, 29}));
  EXPECT_TRUE(IsNewDay(late, {2024, 5, 2, 0, 59, 30}));
  EXPECT_FALSE(IsNewDay({2024, 5, 1, 0, 15}, {2024, 5, 2, 0, 14, 59}));
  EXPECT_TRUE(IsNewDay({2024, 5, 1, 8, 15}, {2024, 5, 2, 0, 15}));
  EXPECT_FALSE(IsNewDay(late, {2024, 4, 20}));
}

TEST(SignInRules, RollsFallInTheirShares) {
  // Rolls run from 0 to 99. Those below 40 give the lowest amount, 40 to 79 the middle one and 80
  // upwards the highest, and cards after the first pay 5 more in each band.
  for (const auto& [roll, first, later] : {std::tuple{39, 5, 10}, {40, 10, 15}, {79, 10, 15}, {80, 15, 20}}) {
    EXPECT_EQ(CardCoins(true, roll), first);
    EXPECT_EQ(CardCoins(false, roll), later);
  }
  // The percentages of coins, one magnifier, two magnifiers and a trash item.
  using Shares = std::array<int, 4>;
  for (const auto& [day, coins, expected] : {std::tuple{1, 23, Shares{70, 30, 0, 0}},
                                             {4, 29, {70, 15, 5, 10}},
                                             {5, 31, {70, 10, 10, 10}},
                                             {30, 35, {70, 0, 15, 15}}}) {
    Shares shares{};
    for (int roll = 0; roll < 100; ++roll) {
      const auto [gold, magnifiers, trash] = BoxRewardOf(day, roll, 0);
      // Sorts a roll into its share: the day's coins go to 0, a trash item to 3, and otherwise the
      // number of magnifiers, 1 or 2, is itself the index. Going through all 100 rolls turns the
      // counts into percentages.
      ++shares[gold == coins ? 0 : trash == 1 ? 3 : magnifiers];
    }
    EXPECT_EQ(shares, expected) << "day " << day;
  }
}

TEST(SignIn, ComesOnceADayAndCountsRoundTheWeek) {
  Play game = Play::NewInstall().WithCoins(0).With("FirstTime", 1).With("Tutorial Step", -1);
  int coins = 0;
  // The eighth day shows the wrap: "Sign Days" runs from 0 to 6 and is 0 again, while the count in
  // the event goes on to 8.
  for (int day = 1; day <= 8; ++day) {
    game.WaitForIntro();
    ASSERT_TRUE(ShowsCards()) << "day " << day;
    coins += ClaimFreeCard(game);
    EXPECT_FALSE(ShowsCards());
    EXPECT_EQ(game.Coins(), coins);
    EXPECT_EQ(game.prefs().GetInt("Sign Days"), (day - 1) % 7);
    EXPECT_THAT(game.TakeEvents(), Contains("Daily continue=" + std::to_string(day)).Times(1));
    EXPECT_FALSE(DailyPanel::single->isDayPass());
    // Day 1 moves the clock to 6 March, day 2 to 7 March and so on, each time before the restart
    // that has to notice it.
    SetClock(game, DateTime(2027, 3, 5 + day, 10));
    game.Restart();
  }
}

TEST(SignIn, ADamagedDayOfTheWeekCountsAsItsFirst) {
  // Values outside 0 to 6 are read as 0, so the claim leaves 1. The total is already the largest
  // int and must stay there, as one more would overflow.
  for (const int stored : {-7, 7, std::numeric_limits<int>::max()}) {
    Play game = Due(Play::AtHome()).With("Sign Days", stored).With("Total_signdays", std::numeric_limits<int>::max());
    game.WaitForIntro();
    ClaimFreeCard(game);
    EXPECT_EQ(game.prefs().GetInt("Sign Days"), 1) << stored;
    EXPECT_EQ(game.prefs().GetInt("Total_signdays"), std::numeric_limits<int>::max());
  }
}

TEST(SignIn, TheHomeSceneGoesByTheStoredDate) {
  // At 00:30 a sign-in at 23:29 has passed its boundary of 00:29, but one at 23:31 has not. A date
  // in the future is not due, and a text that is no date counts as due.
  for (const auto& [stored, isDue] : {std::pair{"2027/03/04 23:29:00", true},
                                      {"2027/03/04 23:31:00", false},
                                      {"2027/03/09 10:00:00", false},
                                      {"the day before", true}}) {
    Play game = Due(Play::AtHome()).With("Date", stored).WithDate({2027, 3, 5, 0, 30});
    game.Wait(0);
    EXPECT_EQ(ShowsCards(), isDue) << stored;
  }
}

TEST(SignIn, FurtherCardsAndTheDoubleClaimEachNeedAWholeAdvert) {
  Play game = Due(Play::AtHome()).WithAdverts();
  // The back key must not dismiss the cards, and without a turned card there is nothing to claim
  // yet.
  game.Back();
  EXPECT_FALSE(game.CanTap("OnClickClaim"));
  const int first = TapCard(game, 4);
  EXPECT_THAT(first, AnyOf(5, 10, 15));
  // The free card is already turned, so tapping it again must neither ask for an advert nor add
  // coins.
  TapCard(game, 4);
  TapCard(game, 1);
  // Leaves the advert too early, so the card must stay face down.
  game.WatchAdvert(1);
  EXPECT_FALSE(NewDailypanel::single->cards[1]->IsTurned());
  game.Wait(5);
  const int second = TapCard(game, 2);
  game.WatchAdvert();
  EXPECT_THAT(second, AnyOf(10, 15, 20));
  // Two adverts were started for cards, the one broken off included.
  EXPECT_THAT(game.TakeEvents(), Contains("AdsSource VideoAds=DailyCard").Times(2));
  EXPECT_EQ(game.Coins(), 0);

  game.Tap("OnClickAdClaim");
  game.WatchAdvert();
  // The reward is paid again and the plain claim called directly; neither may add to the doubled
  // sum. Cards of 10 and 15 would give 50.
  RewardTable::Pay(RewardId::SignInClaim);
  NewDailypanel::single->OnClickClaim();
  game.Wait(1);
  EXPECT_EQ(game.Coins(), 2 * (first + second));
  EXPECT_EQ(game.prefs().GetInt("Total_signdays"), 2);
  EXPECT_TRUE(game.CanTap("LoadGame"));
}

TEST(SignIn, WithoutAdvertsTheFreeCardIsStillClaimed) {
  Play game = Due(Play::AtHome());
  const int coins = TapCard(game, 0);
  // No advert can be loaded for this card, and the failed attempt must not block the claim of the
  // free one.
  TapCard(game, 1);
  game.WaitUntil("the notice", [&] { return game.Shows("No video"); });
  game.Tap("OnClickClaim");
  EXPECT_EQ(game.Coins(), coins);
}

TEST(SignIn, EachNewDayInOneRiddleSceneDealsFreshCards) {
  Play game = Play::AtLevel(11);
  game.prefs().Set("Date", "2027/03/05 09:00:00");
  // The scene is kept for both days, so the second round shows that the turned card and the
  // finished claim of the first have been cleared.
  for (const int day : {6, 7}) {
    GameControl::single->NextLevel();
    game.Wait(2);
    EXPECT_FALSE(ShowsCards());
    SetClock(game, DateTime(2027, 3, day, 9));
    GameControl::single->NextLevel();
    // Read before the claim, because the coins carry over from one round to the next.
    const int before = game.Coins();
    const int won = ClaimFreeCard(game);
    EXPECT_EQ(game.Coins(), before + won);
  }
}

TEST(SignIn, APopupOfTheSameLevelStartWaitsUnderTheCards) {
  for (const auto& [level, key] : {std::pair{5, "AlreadyRate"}, {7, "HasShowAdPanel"}}) {
    Play game = Play::AtLevel(level).With("HasShowAdPanel", 1);
    game.Wait(1);
    // The popup was held back until now; with this and the older date, the next level start has
    // both the popup and the cards due.
    game.prefs().Set(key, 0);
    game.prefs().Set("Date", "2027/03/04 20:00:00");
    GameControl::single->NextLevel();
    game.Wait(2);
    const std::string waiting = game.Popup();
    ASSERT_NE(waiting, "") << key;
    // The cards lie on top, so this press must not reach the popup beneath them. Once they are
    // claimed, the same key closes it.
    game.Back();
    ClaimFreeCard(game);
    EXPECT_FALSE(ShowsCards());
    EXPECT_EQ(game.Popup(), waiting);
    game.Back();
    game.WaitForPopup("");
  }
}

TEST(SignIn, TheNextLevelsClockStandsStillUnderTheCards) {
  Play game = Play::AtLevel(11);
  game.prefs().Set("Date", "2027/03/04 20:00:00");
  GameControl::single->NextLevel();
  // If the level's clock ran under the cards, these 45 seconds would count as solving time and the
  // "Excellent" mark would be missed.
  game.Wait(45);
  ClaimFreeCard(game);
  // The assignment returns the list's own element, so the reference sees the progress that the
  // game adds later.
  Mission& mission = MissionControl::mission_list->front() = {.type = "Excellent"};
  board::Solve(game);
  game.WaitForPopup("SuccessPanel");
  game.Wait(1);
  EXPECT_TRUE(game.Shows("Excellent"));
  EXPECT_EQ(mission.now_progress, 1);
}

TEST(SevenDays, TheLastDayIsDoubledAndTheThemeIsOfferedAfterwards) {
  Play game = Play::AtHome().InTestMode().WithAdverts().With("Sign Days", 5);
  // Without this mark the theme offer is still to come, and it has to wait until the sign-in panel
  // has closed.
  game.prefs().Delete("HasShowTheme");
  OpenForTester(game, "SignInWeek");
  EXPECT_TRUE(game.Shows("x100"));
  EXPECT_FALSE(game.Shows("x25")) << "past days are ticked";
  game.Tap("OnDoubleClick");
  game.WatchAdvert();
  game.WaitUntil("the doubled amount", [&] { return game.Shows("+200"); });
  game.Tap("SignIn");
  // A second claim while the panel closes must not pay again: 100 doubled stays 200.
  DailyPanel::single->SignIn();
  game.WaitForPopup("ThemeChange");
  EXPECT_EQ(game.Coins(), 200);
  EXPECT_THAT(game.TakeEvents(), IsSupersetOf({"rewardAd src=Daily", "AdsSource VideoAds=Daily", "Daily daily=0"}));
}

TEST(SevenDays, WithoutAnAdvertItPaysPlainlyAndTheRiddleSceneGoesOn) {
  Play game = Play::AtLevel(11).InTestMode();
  OpenForTester(game, "SignInWeek");
  EXPECT_FALSE(game.CanTap("OnDoubleClick"));
  game.Tap("SignIn");
  // In the riddle scene the panel sits between two levels, so claiming has to carry on to the next
  // one.
  game.WaitUntil("the next level", [] { return GameControl::single->IsChangingLevel(); });
  EXPECT_EQ(game.Coins(), 25);
  EXPECT_FALSE(ShowsCards());
  EXPECT_THAT(game.TakeEvents(), Contains("Daily daily=2"));
}

TEST(ThreeBoxes, OnlyTheFirstTapPaysAndItPaysEveryPart) {
  Play game = Play::AtHome().InTestMode().With("SearchNunbers", 3);
  OpenForTester(game, "SignInBoxes");
  game.Tap<DailyBox>();
  // Opens another box directly after the first tap. The sums below hold the parts of one box: 25
  // coins, one more magnifier and one delete item.
  game.Find<DailyTest>().Boxes[2]->OnClick();
  game.WaitForPopup("");
  game.Wait(1);
  EXPECT_EQ(game.Coins(), 25);
  EXPECT_EQ(game.prefs().GetInt("SearchNunbers"), 4);
  EXPECT_EQ(game.prefs().GetInt("DeleteNumbers"), 1);

  game.prefs().Set("DailyID", 2);
  game.prefs().Set("Total_signdays", 13);
  OpenForTester(game, "SignInDrawnBoxes");
  game.Tap<DailyBox>();
  game.WaitForPopup("");
  // The second opening adds 100 coins to the 25 and leaves the magnifiers at 4.
  EXPECT_EQ(game.Coins(), 125);
  EXPECT_EQ(game.prefs().GetInt("SearchNunbers"), 4);
}

TEST(ThreeBoxes, ADamagedCountOfDaysIsRepairedBeforeItsDraw) {
  // A negative total is taken as 1 when the panel opens, with one line in the log, so the box pays
  // as on day two and the total becomes 2.
  Play game = Play::AtHome().InTestMode().With("DailyID", 2).With("Total_signdays", -3);
  OpenForTester(game, "SignInDrawnBoxes");
  EXPECT_EQ(game.log().Count("Total_signdays is damaged"), 1);
  game.Tap<DailyBox>();
  game.WaitForPopup("");
  game.Wait(1);
  EXPECT_EQ(game.Coins(), 25) << "the second day";
  EXPECT_EQ(game.prefs().GetInt("Total_signdays"), 2);
}

TEST(SignIn, EveryPanelFitsEveryScreen) {
  for (const int theme : {0, 1}) {
    for (const ScreenSize screen : {ScreenSize{1080, 1920}, {1080, 2340}, {1440, 1920}}) {
      Play game =
          Play::AtHome().InTestMode().WithAdverts().WithTheme(theme).WithScreen(screen).With("EnglishLevel", 10);
      for (const char* entry : {"SignInWeek", "SignInBoxes", "SignInWheel", "LuckyWheel", "SignInCards"}) {
        OpenForTester(game, entry);
        // Not every entry has this button, so it is pressed where it exists, to check the layout
        // after the draw as well.
        if (game.CanTap("choujiangbtn")) game.Tap("choujiangbtn");
        if (ShowsCards()) TapCard(game, 0);
        game.Wait(2);
        EXPECT_THAT(game.LayoutFaults(), IsEmpty()) << entry;
        // Closes the panel before the next entry opens. The cards come last in the list, since an
        // unclaimed deal stays open on the back key.
        game.Back();
      }
    }
  }
}

}  // namespace
}  // namespace vx
