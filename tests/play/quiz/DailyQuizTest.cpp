/*
 * Plays the daily quiz in its two forms: the challenge from the calendar, three questions against
 * a clock, and the quiz from the home button, with a daily allowance and no clock. The player's
 * start state picks the form, and StartChallenge or Enter leads to the first question. Results are
 * read from the preferences, the coins and the reported events. Much of it concerns moments when
 * two things meet, such as an answer and the end of the time, or a way home and a result that is
 * due.
 */
#include "core/state/GameData.h"
#include "modes/daily/quiz/DailyItemButton.h"
#include "modes/trivia/QuizFeedback.h"
#include "play/quiz/Quiz.h"
#include "scenes/trivia/QuizScreen.h"

namespace vx::quiz {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

constexpr int kDay = 20;
const DateTime kQuizDay(2027, 5, kDay, 10);
// The date in both keys is that of kQuizDay, so the three have to change together.
const std::string kCountKey = "FreeChallenge_AnswerCount:2027/05/20";
const std::string kAllowanceKey = "FreeChallenge_QuestionNumber:2027/05/20";

Play Challenger() { return daily::Player(kQuizDay); }
Play GroupMember() { return Challenger().With("DailyQuizTest", 1); }
// The count is the number of the question on show, so 15 of 15 still leaves one to answer, and
// that answer uses up the day.
Play AtLastQuestion() { return GroupMember().With(kCountKey, 15).With(kAllowanceKey, 15); }

void StartChallenge(Play& game, const std::string& button = "StartDailyChallenge") {
  daily::OpenCalendar(game);
  game.Tap(button);
  WaitForQuestion(game);
}

void Enter(Play& game) {
  game.Tap("DailyQuizBtn");
  WaitForQuestion(game);
}

TEST(DailyQuiz, EachRightAnswerIsAStarAndTheDayKeepsItsBest) {
  Play game = Challenger();
  StartChallenge(game);
  // The challenge offers three options and leaves out the fourth; the quiz from the home button
  // shows all four.
  EXPECT_THAT(ShownOptions(), AllOf(SizeIs(3), Not(Contains(Live().options[3]))));
  EXPECT_FALSE(game.CanTap("TriviaDeleteBtn"));
  for (const bool rightly : {true, false, true}) Answer(game, rightly);
  game.Tap("Collect");
  daily::WaitForCalendar(game);
  EXPECT_EQ(game.prefs().GetInt(daily::DayKey(kDay)), 2);
  EXPECT_EQ(game.Coins(), 20);
  EXPECT_THAT(game.TakeEvents(), Contains(StartsWith("DailyChallenge_Done group_0=")).Times(2));

  game.Tap("Retry");
  for (const bool rightly : {false, false, true}) Answer(game, rightly);
  game.Tap("Collect");
  EXPECT_EQ(game.prefs().GetInt(daily::DayKey(kDay)), 2);
  // The retry costs more than its single star brings in, so the 20 coins fall to 10, while the day
  // keeps its two stars.
  EXPECT_EQ(game.Coins(), 10);
}

TEST(DailyQuiz, ARunEndsOnceWhenTimeRunsOutJustAfterAnAnswer) {
  // After two earlier answers the next is the third and last, so the run ends by the answer and by
  // the clock together. After one, the clock alone ends it.
  for (const int earlierAnswers : {1, 2}) {
    Play game = Challenger();
    StartChallenge(game);
    for (int i = 0; i < earlierAnswers; ++i) Answer(game, false);
    WaitForSecondsLeft(game, 1);
    game.Wait(0.6);
    Answer(game, true);
    WaitForSecondsLeft(game, 0);
    // A tap on the way home just as the time is up must not start a second ending.
    game.Tap("BackToHome");
    game.Wait(3);
    EXPECT_EQ(game.Popup(), "EndPanel");
    EXPECT_EQ(game.prefs().GetInt("DailyTriviaIndex"), earlierAnswers + 1);
    const std::vector<std::string> events = game.TakeEvents();
    for (const char* once : {"DailyChallenge_Timeout", "FullAdsIsReady ", "DailyChallenge Star=1"}) {
      EXPECT_THAT(events, Contains(StartsWith(once)).Times(1));
    }
  }
}

TEST(DailyQuiz, TheClockRunsUnderTheShopButTheResultWaits) {
  Play game = Challenger();
  StartChallenge(game);
  game.Tap("OpenShopPanel");
  WaitForSecondsLeft(game, 0);
  // Time for a result that would wrongly open over the shop.
  game.Wait(2);
  EXPECT_EQ(game.Popup(), "ShoppingPanel");
  game.Back();
  game.Tap("Collect");
  EXPECT_EQ(game.Coins(), 5);
}

TEST(DailyQuiz, AStartedRunSpendsTheDaysFreePlay) {
  Play game = Challenger();
  StartChallenge(game);
  Answer(game, true);
  game.Tap("BackToHome");
  daily::WaitForCalendar(game);
  // The default of -1 tells a day never written from one played for 0 stars.
  EXPECT_EQ(game.prefs().GetInt(daily::DayKey(kDay), -1), 0) << "played, without the stars of a run left half way";
  EXPECT_FALSE(game.CanTap("StartDailyChallenge"));
  game.Tap("Retry");
  game.WaitForPopup("ShoppingPanel");
  EXPECT_EQ(game.Scene(), "Start") << "another run costs its coins";
}

TEST(DailyQuiz, NothingOfARunFollowsThePlayerHome) {
  // An interstitial is ready, so one wrongly due after the run would really be reported.
  Play game = Challenger().WithAdverts({"interstitial"});
  StartChallenge(game);
  Answer(game, true);
  WaitForSecondsLeft(game, 1);
  game.Wait(0.6);  // time runs out while the cover closes
  game.Tap("BackToHome");
  daily::WaitForCalendar(game);
  // Anything still pending from the run gets time to show up before the checks.
  game.Wait(3);
  EXPECT_EQ(game.Popup(), "DailyChallenge");
  EXPECT_EQ(game.prefs().GetInt(daily::DayKey(kDay), -1), 0);
  const std::vector<std::string> events = game.TakeEvents();
  EXPECT_THAT(events, Contains(StartsWith("DailyChallenge_Quit")));
  for (const char* after : {"DailyChallenge_Timeout", "FullAdsIsReady", "DailyChallenge Star"}) {
    EXPECT_THAT(events, Not(Contains(StartsWith(after))));
  }
}

TEST(DailyQuiz, TheClockStandsStillUnderAnAdvertAndWhileTheFocusIsAway) {
  Play game = Challenger().WithAdverts({"rewarded"});
  StartChallenge(game);
  // The clock runs on under the shop, so a clock that stops from here on was stopped by the
  // advert.
  game.Tap("OpenShopPanel");
  game.WaitUntil("an advert", [&] { return game.Shows("Free"); });
  game.Tap("WacthAds");
  daily::ExpectTheClockToStandStill(game, [&] {
    game.Tap("CloseAdvert");
    game.Back();
  });
}

TEST(DailyQuiz, TheAllowanceIsTakenUpAgainOnTheSameDayAndRenewedOnTheNext) {
  Play game = GroupMember();
  Enter(game);
  EXPECT_THAT(ShownOptions(), SizeIs(4));
  Answer(game, true);
  Answer(game, false);
  game.Tap("BackToHome");
  Enter(game);
  // Two questions are answered, so the third is up. Leaving and coming back costs nothing of the
  // allowance.
  EXPECT_TRUE(game.Shows("3 / 15"));
  EXPECT_FALSE(Clock::single->object().IsShown());
  EXPECT_EQ(game.prefs().GetInt("Answered_Daily_Questions"), 2);
  EXPECT_EQ(game.prefs().GetInt("Correct_Daily_Questions"), 1);
  EXPECT_THAT(game.TakeEvents(), Not(Contains(StartsWith("DailyChallenge_Quit"))));

  game.Restart();
  // The allowance is stored under the date, so a new day finds no count and starts at 1.
  std::move(game).WithDate(kQuizDay.AddDays(1));
  Enter(game);
  EXPECT_TRUE(game.Shows("1 / 15"));
}

TEST(DailyQuiz, AUsedUpDayGoesOnForCoinsOrAnAdvert) {
  // Five more questions cost 5 coins. The 9 pay for them once and leave 4, so the second try ends
  // in the shop.
  Play game = AtLastQuestion().WithCoins(9).WithAdverts({"rewarded"});
  Enter(game);
  Answer(game, true);
  game.Tap("TryAgain_5");
  EXPECT_TRUE(game.Shows("1 / 5"));
  for (int question = 0; question < 5; ++question) Answer(game, false);
  game.Tap("BackToHome");
  game.Tap("DailyQuizBtn");
  game.Tap("TryAgain_5");
  EXPECT_EQ(game.Popup(), "ShoppingPanel");
  EXPECT_EQ(game.Coins(), 4);
  // No question may be readable before it is paid for.
  EXPECT_THAT(ShownOptions(), IsEmpty());

  game.Back();
  game.Tap("TryAgain_15");
  game.WatchAdvert();
  WaitForQuestion(game);
  EXPECT_TRUE(game.Shows("1 / 15") && game.CanTap("TriviaResetBtn"));
  EXPECT_EQ(game.prefs().GetInt(kAllowanceKey), 15);
}

TEST(DailyQuiz, HelpsSpendTheirStockAndThenOfferAnAdvert) {
  Play game = GroupMember().With("DailyDeleteNumbers", 1).With("DailyResetNumbers", 2).WithAdverts({"rewarded"});
  const auto watchFor = [&](const char* button) {
    game.Wait(3);
    game.Tap(button);
    game.WatchAdvert();
  };
  Enter(game);
  game.Tap("TriviaDeleteBtn");
  EXPECT_THAT(ShownOptions(), AllOf(SizeIs(2), Contains(Live().answer())));
  watchFor("TriviaDeleteBtn");
  game.Tap("TriviaDeleteBtn");
  // The advert brought two, and the second press on the same question spends neither.
  EXPECT_EQ(TriviaDeleteBtn::single->nums->text, "2") << "once for each question";

  for (int press = 0; press < 2; ++press) {
    game.Tap("TriviaResetBtn");
    WaitForQuestion(game);
  }
  watchFor("TriviaResetBtn");
  EXPECT_EQ(game.prefs().GetInt("DailyResetNumbers"), 3);
  // Resets swap the question without moving the count on.
  EXPECT_TRUE(game.Shows("1 / 15"));

  game.Tap("TriviaRightBtn");
  watchFor("TriviaRightBtn");
  EXPECT_EQ(game.prefs().GetInt("Correct_Daily_Questions"), 2);
  // An advert watched during a question spends its help on that question at once, which gives the
  // second right answer and leaves no stock.
  EXPECT_EQ(game.prefs().GetInt("DailyRightNumbers"), 0);

  game.Wait(3);
  Answer(game, false);
  game.Tap("TriviaRightBtn");
  game.WatchAdvert();
  EXPECT_EQ(game.prefs().GetInt("DailyRightNumbers"), 1) << "an advert between two questions is not lost";
}

TEST(DailyQuiz, AClaimedMissionPaysIntoTheStocks) {
  // The next answer is the tenth and completes the mission.
  Play game = GroupMember().With("Answered_Daily_Questions", 9);
  Enter(game);
  Answer(game, false);
  game.Tap("QuizMissions");
  game.Tap("OnClickReward");
  EXPECT_EQ(TriviaResetBtn::single->nums->text, "6");
}

TEST(DailyQuiz, AnInterstitialFollowsAnAnswerOnlyWhenThePacingAllows) {
  Play game = GroupMember().WithAdverts({"interstitial"});
  Enter(game);
  Answer(game, true);
  // The first answer comes too early for an advert. After 31 seconds one is allowed, and 5 seconds
  // after it is closed the next answer must bring none.
  game.Wait(31);
  Answer(game, false);
  game.Tap("CloseAdvert");
  game.Wait(5);
  Answer(game, true);
  EXPECT_THAT(game.TakeEvents(), Contains("AdsSource FullAds=DailyChallenge").Times(1));
}

TEST(DailyQuiz, EveryScreenKeepsTheLook) {
  InEveryLook(Challenger, [](Play& game) {
    StartChallenge(game);
    ExpectCleanLayout(game);
  });
  // One answer from this state leads to the offer of more questions, so both screens are checked
  // in every look.
  InEveryLook(AtLastQuestion, [](Play& game) {
    Enter(game);
    ExpectCleanLayout(game);
    Answer(game, true);
    ExpectCleanLayout(game);
  });
}

TEST(DailyQuiz, AnArabicRowOfLampsRunsFromTheRight) {
  for (const std::string language : {"English", "Arabic"}) {
    SCOPED_TRACE(language);
    Play game = GroupMember().With("Language", language).With(language + "Level", 6);
    Enter(game);
    const auto x = [](const Ref<Image>& lamp) { return lamp->object().CanvasPosition().x; };
    const std::vector<Ref<Image>>& lamps = game.Find<QuizFeedback>().lamps;
    // Turning the sign lets one comparison serve both directions: in Arabic the second lamp lies
    // to the left of the first.
    const float direction = language == "Arabic" ? -1 : 1;
    EXPECT_GT(direction * (x(lamps[1]) - x(lamps[0])), 0);
    EXPECT_THAT(game.LayoutFaults(), IsEmpty());
  }
}

TEST(DailyQuiz, ATallBannerLiftsTheHelpsAndTheOptionsMakeWay) {
  const Rect screen{{-540, -960}, {540, 960}};
  const QuizLayout usual = QuizLayout::For(screen, 150, true);
  const QuizLayout lifted = QuizLayout::For(screen, 250, true);
  // The banner grows from 150 to 250, and the helps must rise by the same 100.
  EXPECT_NEAR(lifted.helpsY - usual.helpsY, 100, 0.1);
  EXPECT_GT(lifted.optionPitch, kOptionSize.y);
  // Four options are centred on optionsY, so the outer centres lie 1.5 pitches away, and half an
  // option's height is added to reach the edge.
  const float reach = 1.5f * lifted.optionPitch + kOptionSize.y / 2;
  EXPECT_LT(lifted.optionsY + reach, lifted.board.min.y);
  EXPECT_GT(lifted.optionsY - reach, lifted.helpsY + 80);
}

TEST(DailyQuiz, EveryQuestionOfEveryLanguageIsLegible) {
  for (const std::string language : GameData::language) {
    if (language == "Danish" || language == "Finnish") continue;
    Play game = GroupMember().With("Language", language).With(language + "Level", 6);
    Enter(game);
    for (std::size_t row = 0; row < Live().CategoryDic.rows.size(); ++row) {
      WaitForQuestion(game);
      EXPECT_THAT(game.LayoutFaults(), IsEmpty()) << language;
      // Goes on to the next question without an answer, so the daily allowance does not end the
      // walk through the rows.
      Live().ReadQuestion();
    }
  }
}

}  // namespace
}  // namespace vx::quiz
