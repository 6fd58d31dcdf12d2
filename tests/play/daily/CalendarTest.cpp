/*
 * Covers the way into the daily challenge from the home scene and the calendar behind it: the
 * choice of button, the price of past days, the month's chests, the change of month and the
 * layout. Most tests store stars for some days of May 2027, open the calendar and read its texts,
 * coins and events. A stored 0 means a day played without a star, whereas a day without an entry
 * reads as -1.
 */
#include <limits>

#include "modes/daily/calendar/DailyChallengeAdbox.h"
#include "modes/daily/calendar/MonthlyBox.h"
#include "modes/daily/entry/ChallengeBtn.h"
#include "platform/Platform.h"
#include "play/daily/Daily.h"
#include "support/Board.h"

namespace vx::daily {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

TEST(DailyEntry, TheGroupAndTheLanguageDecideWhichButtonShows) {
  struct Case {
    const char* key;
    PreferenceStore::Value value;
    bool calendar, quiz;
  };
  // Each row changes one preference of an otherwise unlocked player. Group 0 shows the calendar
  // button, 1 the quiz button and 2 neither, and trivia mode or Finnish hides both.
  for (const auto& [key, value, calendar, quiz] : {Case{"DailyQuizTest", 0, true, false},
                                                   {"DailyQuizTest", 1, false, true},
                                                   {"DailyQuizTest", 2, false, false},
                                                   {"TestTriviaMode", 1, false, false},
                                                   {"Language", "Finnish", false, false}}) {
    SCOPED_TRACE(key);
    Play game = Player().With(key, value);
    EXPECT_EQ(game.CanTap("ChallengeBtn"), calendar);
    EXPECT_EQ(game.CanTap("DailyQuizBtn"), quiz);
    // This is stored even in the rows where no button shows.
    EXPECT_EQ(game.prefs().GetInt("HasChallenge"), 1);
  }
}

TEST(DailyEntry, ALockedButtonOnlyNamesItsLevel) {
  // Player() starts at level 6, the first with the challenge open, so 5 is one short.
  Play game = Player().With("EnglishLevel", 5);
  game.Tap("ChallengeBtn");
  EXPECT_TRUE(game.Shows("Unlocks after level 5"));
  game.Wait(2);
  EXPECT_FALSE(game.Shows("Unlocks"));
  EXPECT_EQ(game.Popup(), "");
}

TEST(DailyEntry, TheDotShowsWhileTodayIsUnplayedOrAChestWaits) {
  // Takes the game by value, so each question below is put to a player of its own.
  const auto hasDot = [](Play game) { return game.Find<ChallengeBtn>().hotPoint->IsShown(); };
  EXPECT_TRUE(hasDot(Player()));
  EXPECT_FALSE(hasDot(Player().With("EnglishLevel", 5)));
  // No stars is still a result, so today counts as played.
  EXPECT_FALSE(hasDot(Player().With(DayKey(19), 0)));
  // Seven days of three stars make 21, enough for a chest. Today is played, so only the chest can
  // light the dot.
  EXPECT_TRUE(hasDot(WithFullDays(Player(), 7).With(DayKey(19), 0)));
}

TEST(DailyEntry, AMainLevelsPassIsReportedFromVersion3_3On) {
  // The number is how often the event must appear: 0 demands that it is absent.
  for (const auto& [version, reports] : {std::pair{"3.2", 0}, {"3.3", 1}}) {
    Play game = Play::AtLevel(12).With("StartVersion", version);
    board::Solve(game);
    game.Wait(2);
    EXPECT_THAT(game.TakeEvents(), Contains("DailyChallenge_Level on_group_0=12").Times(reports));
  }
}

TEST(Calendar, APastDayCostsCoinsAndAFutureDayCannotBeChosen) {
  // One coin less than the 20 a past day costs.
  Play game = Player().WithCoins(19);
  OpenCalendar(game);
  const Vec2 tomorrow = game.Find<Calendar>().GetDayItem(20).object().CanvasPosition();
  // Canvas positions count from the centre with y upwards, taps from the top left with y
  // downwards. The halves 540 and 960 hold for a screen of 1080 by 1920 only.
  game.harness().Tap({540 + tomorrow.x, 960 - tomorrow.y});
  // Today is still the chosen day, because a past day would offer Retry instead.
  EXPECT_TRUE(game.CanTap("StartDailyChallenge"));

  TapDay(game, 7);
  EXPECT_FALSE(game.CanTap("StartDailyChallenge"));
  // With 19 coins the button opens the shop and starts no run.
  game.Tap("Retry");
  game.WaitForPopup("ShoppingPanel");
  game.Wait(0.5);
  game.Back();
  game.Wait(1);
  EXPECT_EQ(game.Popup(), "DailyChallenge") << "the back key closes only the shop";
  EXPECT_EQ(game.Coins(), 19);

  // Exactly the price is enough and leaves 0.
  GameCommon::SetCoin(20);
  game.Tap("Retry");
  WaitForRiddle(game);
  EXPECT_EQ(game.Coins(), 0);
  // The run is booked on the chosen day as soon as it starts, and today stays unplayed at -1.
  EXPECT_EQ(DailyHistory::GetHistoryWithDate(2027, 5, 7), 0);
  EXPECT_EQ(DailyHistory::GetHistoryWithDate(2027, 5, 19), -1);
  EXPECT_THAT(game.TakeEvents(), IsSupersetOf({"Button Interface_0=Challenge", "DailyChallenge Button=Retry_Past",
                                               "DailyChallenge Button=Start"}));
}

TEST(Calendar, OnceClosedItStaysClosed) {
  Play game = Player();
  OpenCalendar(game);
  game.Back();
  game.Wait(1);
  EXPECT_EQ(game.Popup(), "");
  OpenCalendar(game);
  game.Tap("Close");
  game.WaitForPopup("");
  // The calendar has been closed by the back key and by its button. Another scene change must not
  // bring it back after either.
  CutAnim::single->LoadScene_Start();
  game.Wait(6);
  EXPECT_EQ(game.Popup(), "");
}

TEST(Calendar, AMonthChestAndThenItsAdvertChestEachPayOnce) {
  // Fourteen days of three stars make 42, just past the 40 that the last chest asks for.
  Play game =
      WithFullDays(Player(), 14).With("Month_2027_5_0", 0).With("AD_Month_2027_5_0", 0).WithAdverts({"rewarded"});
  OpenCalendar(game);
  EXPECT_EQ(DailyChallenge::single->monthlyTotal->text, "42");
  game.Tap<MonthlyBox>();
  EXPECT_EQ(game.Coins(), 40);

  // After a restart only the preferences can tell that the chest was opened, so this also checks
  // that its payment was stored.
  game.Restart();
  OpenCalendar(game);
  EXPECT_FALSE(game.CanTap("Chest"));
  game.Tap<DailyChallengeAdbox>();
  game.WaitUntil("the reward", [&] { return game.Shows("Reward earned"); });
  game.Tap("CloseAdvert");
  game.Wait(1);
  // The advert chest adds another 40 to the first 40.
  EXPECT_EQ(game.Coins(), 80);
  EXPECT_TRUE(DailyChallenge::single->boxs[1]->object().IsShown());

  game.Restart();
  OpenCalendar(game);
  EXPECT_FALSE(game.CanTap("Chest") || game.CanTap("AdvertChest"));
  const std::vector<std::string> events = game.TakeEvents();
  // The calendar was opened three times with enough stars, but reaching the goal is reported once.
  EXPECT_THAT(events, Contains(HasSubstr("accomplish")).Times(1));
  EXPECT_THAT(events, IsSupersetOf({"DailyChallenge stars=accomplish40", "DailyChallenge stars=recieve40"}));
}

TEST(Calendar, ANewMonthOrYearStartsEmptyOnItsFirstDay) {
  struct Case {
    DateTime date;
    const char* name;
    // The index of the cell that holds day 1, in rows that begin on Sunday. 1 June 2027 is a
    // Tuesday and so takes cell 2.
    int firstCell;
    // Follows from the number of rows. June needs 2 + 30 = 32 cells, which fit five rows and give
    // 623. January 2028 needs 6 + 31 = 37, a sixth row, and gives 734.
    float height;
  };
  Play game = WithFullDays(Player(), 14);
  OpenCalendar(game);
  EXPECT_EQ(game.Find<Calendar>().bg->size.y, 734);
  for (const auto& [date, name, firstCell, height] :
       {Case{{2027, 6, 1}, "June", 2, 623}, {{2028, 1, 1}, "January", 6, 734}, {{2028, 5, 1}, "May", 1, 623}}) {
    SCOPED_TRACE(name);
    // The date changes while the calendar is open, and the scene change then brings the calendar
    // up again without a tap on its button.
    Platform::Get().time.SetDate(date);
    CutAnim::single->LoadScene_Start();
    WaitForCalendar(game);
    const Calendar& calendar = game.Find<Calendar>();
    EXPECT_TRUE(game.Shows(name));
    EXPECT_EQ(calendar.dayItemList[firstCell]->day, 1);
    EXPECT_EQ(calendar.bg->size.y, height);
    // The chosen day must move to the 1st instead of staying on the 19th.
    EXPECT_EQ(*DailyHistory::day, 1);
    EXPECT_EQ(DailyChallenge::single->monthlyTotal->text, "0");
    EXPECT_FALSE(game.CanTap("Chest"));
    EXPECT_TRUE(game.CanTap("StartDailyChallenge"));
  }
}

TEST(Calendar, TheHistoryRefusesStarsThatNoRunCanWin) {
  Play game = Player().With(DayKey(19), 2);
  // No time passes, but the game has to be up before the static history is used.
  game.Wait(0);
  // A run wins 0 to 3 stars, so 4 and -1 are both turned away and the stored 2 stays.
  DailyHistory::SetHistoryToday(4);
  DailyHistory::SetHistoryToday(-1);
  EXPECT_EQ(DailyHistory::GetHistoryToday(), 2);
}

TEST(Calendar, DamagedStarsCountNoneTowardsTheMonth) {
  // The two full days give 6. The largest int and 4 are outside 0 to 3 and add nothing. Cut down
  // to 3 each, they would make it 12, and added as they are, the sum would overflow.
  Play game = WithFullDays(Player(), 2).With(DayKey(3), std::numeric_limits<int>::max()).With(DayKey(4), 4);
  OpenCalendar(game);
  EXPECT_EQ(DailyChallenge::single->monthlyTotal->text, "6");
  EXPECT_FALSE(game.CanTap("Chest"));
}

TEST(DailyLook, AnArabicWeekAndMonthBarRunFromTheRight) {
  for (const std::string language : {"English", "Arabic"}) {
    SCOPED_TRACE(language);
    Play game = Player().With("Language", language).With(language + "Level", 6);
    OpenCalendar(game);
    // Turns the sign for Arabic, so one comparison serves both directions.
    const float direction = language == "Arabic" ? -1 : 1;
    const auto x = [](const Component& part) { return part.object().CanvasPosition().x; };
    const Calendar& calendar = game.Find<Calendar>();
    // 16 May 2027 is a Sunday, so both days stand side by side in the same row.
    EXPECT_GT(direction * (x(calendar.GetDayItem(17)) - x(calendar.GetDayItem(16))), 0) << "Monday after Sunday";
    const DailyChallenge& daily = game.Find<DailyChallenge>();
    EXPECT_GT(direction * (x(*daily.boxs[1]) - x(*daily.boxs[0])), 0) << "the second chest after the first";
    EXPECT_THAT(game.LayoutFaults(), IsEmpty());
  }
}

TEST(DailyLook, TheCalendarTheWordGameAndTheResultFitEveryScreen) {
  for (const int theme : {0, 1}) {
    for (const ScreenSize screen : {ScreenSize{1080, 1920}, {1080, 2340}, {1440, 1920}}) {
      SCOPED_TRACE(fmt::format("theme {} at {}x{}", theme, screen.width, screen.height));
      // The 31st is an odd day and so leads to the word game. The 42 stars put the month's chests
      // into the picture as well.
      Play game = WithFullDays(Player({2027, 5, 31}), 14)
                      .With("Month_2027_5_0", 0)
                      .WithTheme(theme)
                      .WithScreen(screen)
                      .WithAdverts({"rewarded"});
      OpenCalendar(game);
      EXPECT_THAT(game.LayoutFaults(), IsEmpty());
      game.Tap("StartDailyChallenge");
      // The layout is looked at before each riddle is solved, since every riddle brings its own
      // board.
      for (int riddle = 0; riddle < 3; ++riddle) {
        WaitForRiddle(game);
        EXPECT_THAT(game.LayoutFaults(), IsEmpty());
        board::Solve(game);
      }
      game.WaitForPopup("EndPanel");
      game.Wait(0.5);
      EXPECT_THAT(game.LayoutFaults(), IsEmpty());
    }
  }
}

}  // namespace
}  // namespace vx::daily
