/*
 * Checks the missions of the daily quiz, from counting answers through claiming a reward to
 * starting over when a day, week or month ends. Tests store the counters first, then enter the
 * quiz, because the missions are reached through DailyMission::single, which EnterQuiz waits for.
 * Moving to another date takes a restart and a new entry.
 */
#include "modes/daily/missions/DailyMission.h"
#include "modes/daily/missions/DailyMissionEnter.h"
#include "modes/daily/missions/DailyMissionItem.h"
#include "modes/daily/quiz/TriviaControl.h"
#include "platform/Platform.h"
#include "play/daily/Daily.h"

namespace vx::daily {
namespace {

using testing::IsEmpty;

// Group 1 puts the quiz button where the calendar button would be.
Play QuizPlayer(DateTime date = kToday) { return Player(date).With("DailyQuizTest", 1); }

void EnterQuiz(Play& game) {
  game.Tap("DailyQuizBtn");
  // The helpers below use the missions without a check for null, so this has to come before them.
  game.WaitUntil("the quiz", [] { return DailyMission::single && !CutAnim::single->IsChanging(); });
  game.Wait(1);
}

void OpenMissions(Play& game) {
  game.Tap<DailyMissionEnter>();
  game.WaitForPopup("DailyMission");
  game.Wait(0.5);
}

void ComeBackOn(Play& game, DateTime date) {
  // The date is set first, so the restarted game finds the new day when the missions are set up.
  Platform::Get().time.SetDate(date);
  game.Restart();
  EnterQuiz(game);
}

bool RewardWaits(Play& game) { return game.Find<DailyMissionEnter>().hotPoint->IsShown(); }

// Looks the row up anew on each call, so after a restart the rows of the current quiz are read.
const DailyMissionItem& Row(int index) { return *DailyMission::single->items[index]; }

TEST(QuizMissions, TheTenthAnswerOfADayEarnsARewardThatIsPaidOnce) {
  // Nine answers are stored, so one more reaches the goal of 10.
  Play game = QuizPlayer().With("Answered_Daily_Questions", 9);
  EnterQuiz(game);
  EXPECT_FALSE(RewardWaits(game));
  // Giving the right answer also raises the counter of correct ones, checked below.
  game.TapText(TriviaControl::single->answer());
  game.Wait(1);
  EXPECT_TRUE(RewardWaits(game));
  EXPECT_EQ(game.prefs().GetInt("Correct_Monthly_Questions"), 1);

  OpenMissions(game);
  game.Tap("OnClickReward");
  game.Wait(0.5);
  EXPECT_EQ(game.Coins(), 2);
  EXPECT_EQ(game.prefs().GetInt("DailyResetNumbers"), 5 + 1);
  // The button goes away with the claim, so the 2 coins cannot be paid again.
  EXPECT_FALSE(game.CanTap("OnClickReward"));
  game.Tap("Go");
  game.WaitForPopup("");
  EXPECT_FALSE(RewardWaits(game));
}

TEST(QuizMissions, AtAWindowsEndOnlyAClaimedMissionStartsOver) {
  // 19 December 2027 is a Sunday, so the day and, shortly after, the month and year end within the
  // test.
  const DateTime sunday(2027, 12, 19, 10);
  Play game = QuizPlayer(sunday)
                  .With("Answered_Daily_Questions", 11)
                  .With("Answered_Weekly_Questions", 50)
                  .With("Answered_Monthly_Questions", 200)
                  .With("Correct_Daily_Questions", 7);
  EnterQuiz(game);
  EXPECT_TRUE(RewardWaits(game)) << "before the popup was opened or a question answered";
  // The stored 11 is shown as 10, capped at the goal.
  EXPECT_EQ(Row(0).progress->text, "10/10");
  // The weekly window ends as Monday the 27th begins. That is 7 days and 14 hours away, rounded up
  // to 8 days.
  EXPECT_EQ(Row(1).refreshTime->text, "8 days");
  EXPECT_EQ(game.prefs().GetString("MissionStartDate_Monthly_Correct"), "2028/01/01 00:00:00");
  // Marks the first three missions as claimed without the popup. Row 3 is left unclaimed on
  // purpose for the last check in the loop.
  for (const int index : {0, 1, 2}) DailyMission::SetRewardState(index, true);

  const auto progress = [] {
    return Row(0).progress->text + " " + Row(1).progress->text + " " + Row(2).progress->text;
  };
  // The steps build on each other. Late on the same day nothing changes, the 20th clears the daily
  // row, the 27th the weekly one and 1 January the monthly one.
  for (const auto& [date, expected] : {std::pair{DateTime(2027, 12, 19, 23), "10/10 50/50 200/200"},
                                       {DateTime(2027, 12, 20, 1), "0/10 50/50 200/200"},
                                       {DateTime(2027, 12, 27, 1), "0/10 0/50 200/200"},
                                       {DateTime(2028, 1, 1, 1), "0/10 0/50 0/200"}}) {
    ComeBackOn(game, date);
    EXPECT_EQ(progress(), expected);
    EXPECT_TRUE(Row(3).isComplete()) << "an unclaimed reward stays";
  }
}

TEST(QuizMissions, TheirPopupFitsEveryScreen) {
  for (const int theme : {0, 1}) {
    for (const ScreenSize screen : {ScreenSize{1080, 1920}, {1080, 2340}, {1440, 1920}}) {
      // The full monthly counter puts a finished mission into the popup, next to unfinished ones.
      Play game = QuizPlayer().With("Answered_Monthly_Questions", 200).WithTheme(theme).WithScreen(screen);
      EnterQuiz(game);
      OpenMissions(game);
      EXPECT_THAT(game.LayoutFaults(), IsEmpty());
    }
  }
}

}  // namespace
}  // namespace vx::daily
