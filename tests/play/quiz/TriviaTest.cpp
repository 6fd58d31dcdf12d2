/*
 * Plays whole trivia rounds by taps, from the home button to the win or fail panel, and compares
 * the screen with the stored numbers. Rounds are three questions long; a win raises Bonus Count,
 * and each tenth win makes a chest due. Tests therefore preset that count, the coins or the helps
 * through Player() and then go through Enter and WinRound. DailyTriviaIndex tells how many
 * questions have been used, also across rounds and revivals.
 */
#include "modes/trivia/TriviaSuccessPanel.h"
#include "play/quiz/Quiz.h"
#include "services/ads/RewardTable.h"
#include "shell/coins/BoxAnim.h"

namespace vx::quiz {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::SizeIs;

// Without TestTriviaMode the home button cannot be tapped, so the tests start from this player.
Play Player() { return daily::Player().With("TestTriviaMode", 1); }

void Enter(Play& game) {
  game.Tap("TriviaModeBtn");
  WaitForQuestion(game);
}

// Works for the first round and for later ones, because Answer waits for the next question to
// open. It ends with the panel up but its animations possibly still running.
void WinRound(Play& game) {
  for (int question = 0; question < 3; ++question) Answer(game, true);
  game.WaitForPopup("TriviaSuccessPanel");
}

TEST(Trivia, TheHomeButtonIsForItsGroupAndLanguagesFromLevelSix) {
  EXPECT_FALSE(daily::Player().CanTap("TriviaModeBtn"));
  EXPECT_FALSE(Player().With("Language", "Italian").CanTap("TriviaModeBtn"));
  Play game = Player().With("EnglishLevel", 5);
  EXPECT_FALSE(game.CanTap("ChallengeBtn"));
  game.Tap("TriviaModeBtn");
  // At level 5 the button does take the tap, but answers with a notice and leaves the player on
  // the home scene.
  EXPECT_TRUE(game.Shows("Unlocks after level 5"));
  game.Wait(2);
  EXPECT_EQ(game.Scene(), "Start");
}

TEST(Trivia, ThreeRightAnswersWinTheRoundAndCanBeReviewed) {
  Play game = Player().With("Bonus Count", 10);
  Enter(game);
  // A copy, taken before any answer, to compare with the panel and with the next round's first
  // question.
  const std::vector<QuizQuestion> rows = Live().CategoryDic.rows;
  WinRound(game);
  EXPECT_THAT(game.TakeSounds(), IsSupersetOf({"good", "great", "excellent", "levelclear"}));
  EXPECT_EQ(game.prefs().GetInt("Bonus Count"), 11);
  game.Wait(0.2);
  // The bar still shows the state before this win, 10 wins being a full bar that starts again at
  // 0. It reads 1/10 once the player moves on.
  EXPECT_TRUE(game.Shows("0/10"));
  EXPECT_FALSE(game.CanTap("OnClickNext"));

  game.Tap("LeftClick");
  // The review wraps around: a step left from the first question leads to the third, and a step
  // right from there back to the first.
  EXPECT_EQ(TriviaSuccessPanel::single->answerText->text, rows[2].answers[0]);
  game.Tap("RightClick");
  EXPECT_EQ(TriviaSuccessPanel::single->questionText->text, rows[0].text);

  game.Tap("OnClickNext");
  EXPECT_TRUE(game.Shows("1/10"));
  WaitForQuestion(game);
  EXPECT_TRUE(game.Shows("1 / 3"));
  // The second round goes on in the list where the first one stopped, so its first question is the
  // fourth row.
  EXPECT_EQ(Live().question, rows[3].text);
  EXPECT_TRUE(game.CanTap("OpenShopPanel"));
  EXPECT_EQ(game.Coins(), 0);
}

TEST(Trivia, AChestThatIsDueMustBeOpenedAndPaysOnce) {
  // One win short of a chest: the next one brings the count to 10.
  Play game = Player().With("Bonus Count", 9);
  Enter(game);
  WinRound(game);
  game.Wait(4);
  EXPECT_TRUE(game.Shows("10/10"));
  // Both ways out stay blocked until the chest is opened, so the player cannot walk past the
  // reward.
  EXPECT_FALSE(game.CanTap("OnClickNext") || game.CanTap("OnClickHome"));
  game.harness().Tap({540, 900});
  game.Tap("OnClickNext");
  EXPECT_EQ(game.Coins(), 15);

  WinRound(game);
  game.Tap("OnClickHome");
  game.WaitForScene("Start");
  // The second win is the eleventh and brings no chest, so the balance stays at the 15 coins of
  // the first.
  EXPECT_EQ(game.Coins(), 15);
}

TEST(Trivia, AChestLeftShutWhenTheGameEndsOpensAtTheNextWin) {
  Play game = Player().With("Bonus Count", 9);
  Enter(game);
  WinRound(game);
  game.Wait(4);
  EXPECT_TRUE(game.Shows("10/10"));
  // Ends the game with the chest due but unpaid. The stored state must be enough to offer it
  // again.
  game.Restart();
  EXPECT_EQ(game.Coins(), 0);

  Enter(game);
  WinRound(game);
  const TriviaSuccessPanel& panel = *TriviaSuccessPanel::single;
  game.WaitUntil("the prompt", [&] { return panel.chestPrompt->IsShown(); });
  EXPECT_TRUE(panel.boxAnim->isActive) << "it asks for a tap that the chest takes";
  game.Wait(4);
  // The count is 11 by now, yet the chest of the tenth win is still owed and blocks the way on.
  EXPECT_FALSE(game.CanTap("OnClickNext"));
  game.harness().Tap({540, 900});
  game.WaitUntil("the chest to pay", [&] { return game.Coins() > 0; });
  game.Wait(3.5);
  // Opening the late chest must not wipe out the eleventh win: the count stays at 11 and the bar
  // goes on to 1/10.
  EXPECT_EQ(game.prefs().GetInt("Bonus Count"), 11);
  EXPECT_TRUE(game.Shows("1/10")) << "the win made since stays on the bar";
  game.Tap("OnClickNext");
  EXPECT_EQ(game.Coins(), 15);
}

TEST(Trivia, AnAdvertRevivesARoundUnderTheSameNumberOnlyOnce) {
  Play game = Player().WithAdverts({"rewarded"});
  Enter(game);
  Answer(game, true);
  Answer(game, false);
  EXPECT_THAT(ShownOptions(), AllOf(SizeIs(2), Contains(Live().answer())));
  game.Tap("WatchADToContinue");
  game.WatchAdvert();
  // Pays the same reward a second time by hand. Were it taken, another question would be used up
  // and the index below would not be 3.
  RewardTable::Pay(RewardId::TriviaContinue);
  WaitForQuestion(game);
  EXPECT_TRUE(game.Shows("2 / 3"));
  EXPECT_EQ(SecondsLeft(), 60);
  // One question answered rightly, one lost and one in its place make three used, while the round
  // still stands at number 2. The clock starts again from 60.
  EXPECT_EQ(game.prefs().GetInt("DailyTriviaIndex"), 3);
  Answer(game, true);
  Answer(game, true);
  game.WaitForPopup("TriviaSuccessPanel");
}

TEST(Trivia, AfterATimeUpThePlayerGivesUpAndStartsOver) {
  Play game = Player();
  Enter(game);
  Answer(game, true);
  WaitForSecondsLeft(game, 0);
  EXPECT_THAT(ShownOptions(), ElementsAre(Live().answer()));
  // After the time is up the right answer is the sole option left, but tapping it must not rescue
  // the round.
  game.TapText(Live().answer());
  game.Tap("BackToHome");
  game.Tap("WatchADToContinue");
  EXPECT_TRUE(game.Shows("No video is ready"));
  game.Tap("GiveUp");
  EXPECT_FALSE(game.CanTap("QuickPassBtn"));
  game.Tap("TryAgain");
  EXPECT_TRUE(game.Shows("1 / 3"));
  WinRound(game);
  // The right answer given before the time ran out belongs to the lost round. If it were kept, the
  // list would hold more than the three of this round.
  EXPECT_THAT(TriviaSuccessPanel::single->QAList, SizeIs(3));
}

TEST(Trivia, TheClockAndTheFailPanelWaitForTheShop) {
  Play game = Player();
  Enter(game);
  game.Tap("OpenShopPanel");
  game.Wait(5);
  game.Back();
  game.harness().game.stage.SetFocused(false);
  game.Wait(5);
  game.harness().game.stage.SetFocused(true);
  // Five seconds in the shop and five without focus have gone by, and neither may count against
  // the player.
  EXPECT_EQ(SecondsLeft(), 60);

  Answer(game, false);
  game.Tap("OpenShopPanel");
  game.Wait(2);
  // The fail panel is due by now but must not cover the open shop. It takes taps again once the
  // shop is closed.
  EXPECT_EQ(game.Popup(), "ShoppingPanel");
  game.Back();
  game.Tap("GiveUp");
  game.Tap("Home");
  game.WaitForScene("Start");
}

TEST(Trivia, HelpsTakeAnItemOrElseCoinsAndOnlyWhenTheyHelp) {
  Play game =
      Player().WithCoins(74).With("DailyDeleteNumbers", 1).With("DailyResetNumbers", 0).With("TriviaRightNumbers", 1);
  Enter(game);
  // The second press finds two options already gone and must cost nothing, neither an item nor
  // coins. The same goes for the second pass below.
  for (int press = 0; press < 2; ++press) game.Tap("RemoveTwoOption");
  EXPECT_THAT(ShownOptions(), AllOf(SizeIs(2), Contains(Live().answer())));
  for (int press = 0; press < 2; ++press) game.Tap("QuickPassBtn");
  WaitForQuestion(game);
  EXPECT_EQ(game.Coins(), 74);

  game.Tap("RemoveTwoOption");
  // Pressed twice, yet changed and charged once: the index is 3, from the first question, the
  // second and its replacement.
  for (int press = 0; press < 2; ++press) {
    game.Tap("ChangeQuestion");
    WaitForQuestion(game);
  }
  EXPECT_TRUE(game.Shows("2 / 3"));
  EXPECT_EQ(game.prefs().GetInt("DailyTriviaIndex"), 3);
  // This leaves 34 coins, one less than a pass costs. That is why the next press opens the shop,
  // and why a single added coin is enough and ends at 0.
  EXPECT_EQ(game.Coins(), 74 - 15 - 25);

  game.Tap("QuickPassBtn");
  EXPECT_EQ(game.Popup(), "ShoppingPanel");
  game.Back();
  GameCommon::AddCoin(1);
  game.Tap("QuickPassBtn");
  WaitForQuestion(game);
  EXPECT_TRUE(game.Shows("3 / 3"));
  EXPECT_EQ(game.Coins(), 0);
}

TEST(Trivia, InterstitialsArePacedExceptForOfferWallPlayers) {
  struct Case {
    int level;
    const char* network;
    int advertsInTwoRounds;
  };
  // Over two rounds, level 6 brings no advert and level 7 one. A player from the offer wall gets
  // one after both rounds, even at level 6.
  for (const auto [level, network, expected] : {Case{6, "Organic", 0}, {7, "Organic", 1}, {6, "Tapjoy", 2}}) {
    Play game = Player()
                    .With("EnglishLevel", level)
                    .WithAdverts({"interstitial"})
                    .WithSettings(fmt::format(R"({{"local": {{"attribution": {{"network": "{}"}}}}}})", network));
    Enter(game);
    for (int round = 0; round < 2; ++round) {
      WinRound(game);
      game.Wait(5);
      // Not every round brings an advert, so the close button is tapped just where there is one.
      if (game.CanTap("CloseAdvert")) game.Tap("CloseAdvert");
      game.Tap("OnClickNext");
    }
    EXPECT_EQ(game.prefs().GetInt("Total_AdsCount"), expected) << network << " at level " << level;
  }
}

TEST(Trivia, EveryScreenKeepsTheLook) {
  InEveryLook(Player, [](Play& game) {
    Enter(game);
    ExpectCleanLayout(game);
    // A wrong answer leads to the fail panel, whose two stages, before and after giving up, are
    // laid out differently and checked apart.
    Answer(game, false);
    game.Wait(1);
    ExpectCleanLayout(game);
    game.Tap("GiveUp");
    ExpectCleanLayout(game);
    game.Tap("TryAgain");
    WinRound(game);
    game.Wait(1);
    ExpectCleanLayout(game);
  });
}

}  // namespace
}  // namespace vx::quiz
