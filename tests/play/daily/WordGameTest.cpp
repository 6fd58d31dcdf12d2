/*
 * Plays whole runs of the daily word game: three riddles against one countdown of 120 seconds,
 * then the result panel with its coins. The tests solve, skip, leave or let the time run out, and
 * watch the clock through the text on screen. Stars are kept per day in the preferences, and the
 * events show that a run is reported once. WaitForRiddle separates the steps, since it returns
 * only when a riddle can be played.
 */
#include "engagement/rate/RatePanel.h"
#include "modes/daily/EndPanel.h"
#include "play/daily/Daily.h"
#include "riddle/boosters/ItemButton.h"
#include "support/Board.h"

namespace vx::daily {
namespace {

using testing::Contains;
using testing::StartsWith;

// Reads the number shown to the player, so the checks below work in whole seconds.
int SecondsLeft() { return std::stoi(Clock::single->text->text); }

void WaitForSecondsLeft(Play& game, int seconds) {
  // The limit of 130 outlasts the full countdown of 120, so even a wait from the start down to 0
  // can succeed.
  game.WaitUntil(
      "the countdown", [seconds] { return SecondsLeft() == seconds; }, 130);
}

TEST(DailyWordGame, ThreeRiddlesWinThreeStarsAndLeadBackToTheCalendar) {
  Play game = Player().WithAdverts({"rewarded"});
  StartWordGame(game);
  for (int riddle = 1; riddle <= 3; ++riddle) {
    EXPECT_TRUE(game.Shows(fmt::format("{} / 3", riddle)));
    game.Wait(3);
    board::Solve(game);
    // Read right after the last letter, to be compared while the game is still changing riddles.
    const int left = SecondsLeft();
    game.Wait(2.2);
    EXPECT_EQ(SecondsLeft(), left) << "the clock stands between two riddles";
    // At least 3 seconds were played on each riddle, so after the second one at most 114 may be
    // left. A clock that started over would show more.
    EXPECT_LE(left, 120 - 3 * riddle) << "and does not start over";
    if (riddle < 3) WaitForRiddle(game);
  }
  EXPECT_EQ(game.Popup(), "EndPanel");
  // The index starts at 1 and moves on by one for each of the three riddles.
  EXPECT_EQ(game.prefs().GetInt("English_DailyIndex"), 4);

  game.Tap("WatchAds");
  game.WaitUntil("the reward", [&] { return game.Shows("Reward earned"); });
  game.Tap("CloseAdvert");
  game.Tap("Collect");
  game.Tap("Collect");
  WaitForCalendar(game);
  EXPECT_EQ(game.Coins(), 15 + 30);
  EXPECT_TRUE(game.Find<Calendar>().GetDayItem(19).star_point[3]->IsShown());
  EXPECT_TRUE(game.CanTap("Retry"));
  const std::vector<std::string> events = game.TakeEvents();
  EXPECT_THAT(events, Contains(StartsWith("DailyChallenge_Done group_0=")).Times(3));
  EXPECT_THAT(events, Contains("DailyChallenge Star=3").Times(1));
}

TEST(DailyWordGame, AWorseRetryPaysItsOwnStarsAndKeepsTheBetterResult) {
  // The retry costs all 20 coins, so the 10 at the end are the pay of this run's single star.
  Play game = Player().With(DayKey(19), 2).WithCoins(20);
  StartWordGame(game, "Retry");
  board::Solve(game);
  WaitForSecondsLeft(game, 6);
  // Throws away the sounds so far. From 6 seconds on, the alarm must sound once for each of the
  // last five.
  game.TakeSounds();
  game.WaitForPopup("EndPanel");
  EXPECT_THAT(game.TakeSounds(), Contains("clarm").Times(5));
  EXPECT_FALSE(game.CanTap("WatchAds"));
  game.Tap("Collect");
  EXPECT_EQ(game.Coins(), 10);
  // The one star of the retry does not replace the stored 2.
  EXPECT_EQ(game.prefs().GetInt(DayKey(19)), 2);
  EXPECT_THAT(game.TakeEvents(), Contains("DailyChallenge Button=Retry"));
}

TEST(DailyWordGame, AfterTimeIsUpNothingCountsAndTheResultWaitsForAnOpenPopup) {
  Play game = Player().WithCoins(200);
  StartWordGame(game);
  WaitForSecondsLeft(game, 0);
  // With the time up, the search takes no coins and the solved riddle wins no star. The balance
  // stays at 200 until the result adds 5.
  game.Tap<searchbtn>();
  board::Solve(game);
  game.Tap("Pause");
  game.Tap("BackToHome");
  game.Wait(5);
  // The pause panel is still open five seconds after the time ran out, so the result has to wait
  // until it is closed.
  EXPECT_EQ(game.Popup(), "PausePanel");
  game.Tap("ClosePanel");
  game.Tap("Collect");
  EXPECT_EQ(game.Coins(), 200 + 5);
  EXPECT_EQ(game.prefs().GetInt(DayKey(19)), 0);
}

TEST(DailyWordGame, ASkipWinsItsStarUnlessTimeRanOutBehindTheQuestion) {
  Play game = Player().WithCoins(100);
  StartWordGame(game);
  game.Tap<SkipItem>();
  game.Tap("CheckTrue");
  game.Wait(5);
  EXPECT_TRUE(game.Shows("2 / 3"));
  // A skip costs 50, so a second one could still be paid for.
  EXPECT_EQ(game.Coins(), 50);

  game.Tap<SkipItem>();
  WaitForSecondsLeft(game, 0);
  game.Wait(3);
  // The open question holds back the end of the run even though the clock shows 0.
  EXPECT_FALSE(DailyGameCtrl::single->isTimeup);
  game.Tap("CheckTrue");
  game.WaitForPopup("EndPanel");
  // The late confirmation takes no coins and wins no star, so only the first skip counts.
  EXPECT_EQ(game.Coins(), 50);
  EXPECT_EQ(game.prefs().GetInt(DayKey(19)), 1);
}

TEST(DailyWordGame, ARunEndsOnceWhenTimeRunsOutDuringTheLastSkip) {
  Play game = Player().WithCoins(50);
  StartWordGame(game);
  // Solves all riddles but the last.
  for (int riddle = 1; riddle < DailyGameCtrl::targetprogress; ++riddle) {
    board::Solve(game);
    WaitForRiddle(game);
  }
  WaitForSecondsLeft(game, 1);
  // A skip fills one slot a frame, so the last second ends before the word is whole.
  game.Wait(0.96);
  // Called directly, without the question, whose open panel would hold back the end. About 0.04
  // seconds are left, or two to three frames.
  DailyGameCtrl::single->SkipThisLevel();
  game.Wait(4);
  EXPECT_EQ(game.Popup(), "EndPanel");
  const std::vector<std::string> events = game.TakeEvents();
  // The timeout and the finished skip meet here. One timeout and one result event show that the
  // run did not end twice.
  EXPECT_THAT(events, Contains(StartsWith("DailyChallenge_Timeout")).Times(1));
  EXPECT_THAT(events, Contains("DailyChallenge Star=3").Times(1));
}

TEST(DailyWordGame, TheRatePromptHoldsTheCountdown) {
  Play game = Player().InTestMode();
  StartWordGame(game);
  RatePanel::single->Open();
  // Read after the panel is open, so any later change would mean the clock runs behind it.
  const int left = SecondsLeft();
  game.Wait(3);
  EXPECT_EQ(SecondsLeft(), left);
  game.Back();
  game.Wait(2);
  EXPECT_LT(SecondsLeft(), left);
}

TEST(DailyWordGame, TheCountdownStandsStillUnderTheAdvertAndWhileTheFocusIsAway) {
  Play game = Player().WithAdverts({"rewarded"});
  StartWordGame(game);
  game.Tap("OnClick");
  // The helper waits for the advert itself and calls this between its two halves, so the 15 coins
  // are checked as soon as the advert is closed.
  ExpectTheClockToStandStill(game, [&] {
    game.Tap("CloseAdvert");
    EXPECT_EQ(game.Coins(), 15);
  });
}

TEST(DailyWordGame, TheCoinCounterOpensNoShopOverASolvedRiddle) {
  Play game = Player();
  StartWordGame(game);
  board::Solve(game);
  // The riddle is solved and the next has not begun, so the tap must do nothing. The same tap
  // works again below, once a riddle is in play.
  game.Tap("OpenShopPanel");
  game.Wait(0.5);
  EXPECT_EQ(game.Popup(), "");
  WaitForRiddle(game);
  game.Tap("OpenShopPanel");
  game.WaitForPopup("ShoppingPanel");
}

TEST(DailyWordGame, LeavingSpendsTheFreeRunAndItsRiddle) {
  Play game = Player();
  StartWordGame(game);
  game.Tap("Pause");
  game.Tap("BackToHome");
  WaitForCalendar(game);
  // Retry in place of the start button shows that the free run is spent, although no riddle was
  // solved.
  EXPECT_TRUE(game.CanTap("Retry"));
  // The riddle that was left is used up as well, so the next run begins with the second one.
  EXPECT_EQ(game.prefs().GetInt("English_DailyIndex"), 2);
  EXPECT_THAT(game.TakeEvents(), Contains(StartsWith("DailyChallenge_Quit group_0=")));
}

TEST(DailyWordGame, EvenDaysAndOtherLanguagesGetTheQuiz) {
  // The 18th is even. The 19th is odd, but the language is French, so the word game stays away in
  // both cases.
  for (const auto& [day, language] : {std::pair{18, "English"}, {19, "French"}}) {
    // Levels are kept per language, so French needs its own level 6 to unlock the entry.
    Play game = Player({2027, 5, day}).With("Language", language).With("FrenchLevel", 6);
    OpenCalendar(game);
    game.Tap("StartDailyChallenge");
    game.WaitForScene("Daily");
    // The word game's controller must not exist in the scene that was loaded.
    EXPECT_FALSE(DailyGameCtrl::single) << language;
  }
}

}  // namespace
}  // namespace vx::daily
