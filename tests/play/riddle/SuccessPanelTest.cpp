/*
 * Checks the panel that follows a pass: its title, the bonus bar, the chest after ten passes, the
 * advert, the ranking, the rating and the fit of the answer. A test reaches the panel in one of
 * two ways: Pass solves a real riddle and waits for the popup, while Present closes the panel,
 * fills its fields and opens it again. The chest and the bar run on after the popup has opened, so
 * tests wait for a state, such as the next button, before they read or tap.
 */
#include <gmock/gmock.h>

#include "analytics/experiments/Experiments.h"
#include "core/state/GameCommon.h"
#include "core/state/GameData.h"
#include "engagement/missions/MissionControl.h"
#include "engagement/ranking/RankData.h"
#include "engagement/ranking/RankingPanel.h"
#include "riddle/board/Letter.h"
#include "riddle/result/Bravo.h"
#include "riddle/result/EncourageText.h"
#include "riddle/result/SuccessPanel.h"
#include "shell/coins/BoxAnim.h"
#include "shell/popups/PanelManager.h"
#include "support/Board.h"

namespace vx {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// Levels 5 to 7 are all riddles.
Play WithBonusCount(int count) { return Play::AtLevel(5).With("Bonus Count", count); }

// Returns as soon as the popup is open, when the bar, the chest and the buttons may still be
// moving. Tests that need the settled panel call WaitForNext afterwards.
void Pass(Play& game) {
  board::Solve(game);
  game.WaitForPopup("SuccessPanel");
}

void WaitForNext(Play& game) {
  game.WaitUntil("the next button", [&] { return game.CanTap("NextLevel"); });
  game.Wait(0.4);
}

/// Opens the panel over the level as a mode would, with what `fill` puts in.
void Present(Play& game, const std::function<void(SuccessPanel&)>& fill) {
  game.Wait(0);
  // Closing comes before `fill` and opening after it, so that the panel shows the values that were
  // put in.
  SuccessPanel::single->CloseSuccess(0);
  game.Wait(0.1);
  fill(*SuccessPanel::single);
  PanelManager::single->OpenSuccessPanel();
  WaitForNext(game);
}

void WatchAdvert(Play& game) {
  game.Tap("OnAdClick");
  // The advert is closed only after the reward is reported, since the tests expect its coins.
  game.WaitUntil("the reward", [&] { return game.Shows("Reward earned"); });
  game.Tap("CloseAdvert");
  game.Wait(0.5);
}

TEST(SuccessPanel, CelebratesAPassAndMovesOnByOneLevel) {
  Play game = WithBonusCount(3);
  board::Solve(game);
  // Replaces the first mission in the list and keeps a reference to that element, so the progress
  // made by the game can be read below. It is put in before the praise appears, which is what it
  // counts.
  Mission& mission = MissionControl::mission_list->front() = {.type = "Excellent"};
  game.Wait(0.8);
  EXPECT_EQ(game.Find<Bravo>().t->sprite.Name(), "Language/English/excellent");
  EXPECT_EQ(mission.now_progress, 1);

  game.WaitForPopup("SuccessPanel");
  game.Wait(0.3);
  // The bar opens with the old count and reaches the new one by the time the next button is
  // offered.
  EXPECT_TRUE(game.Shows("3/10"));
  WaitForNext(game);
  EXPECT_TRUE(game.Shows("4/10"));
  EXPECT_FALSE(game.CanTap("OnAdClick"));
  EXPECT_THAT(game.TakeSounds(), Contains(HasSubstr("levelclear")));

  game.Tap("NextLevel");
  // Eight back presses in quick succession after the tap must not pass on another level: 5 becomes
  // 6 and no popup stays open.
  for (int frame = 0; frame < 8; ++frame) game.Back();
  game.Wait(2);
  EXPECT_EQ(GameData::playingLevel(), 6);
  EXPECT_TRUE(game.Shows("Level 6"));
  EXPECT_EQ(game.Popup(), "");
  EXPECT_TRUE(game.CanTap("OpenShopPanel"));
}

TEST(SuccessPanel, TitlesThePass) {
  // FILL IN goes by time alone: up to 40 seconds is Excellent, up to 100 Great, and three wrong
  // tries change nothing. SELECT goes by wrong tries alone: 0, 1, 2 and 3 give Excellent, Great,
  // Good and FAILED, even after 500 seconds. A SENTENCE without bonus is Good although it took
  // only 5 seconds.
  const struct {
    const char* type;
    bool isGetBonus;
    float usedTime;
    int wrongCount;
    const char* title;
  } cases[]{{"FILL IN", true, 40, 3, "Excellent"}, {"FILL IN", true, 40.1f, 0, "Great"},
            {"FILL IN", true, 100, 0, "Great"},    {"FILL IN", true, 100.1f, 0, "Good"},
            {"SENTENCE", false, 5, 0, "Good"},     {"SELECT", false, 500, 0, "Excellent"},
            {"SELECT", false, 0, 3, "FAILED"},     {"SELECT", true, 0, 1, "Great"},
            {"SELECT", true, 0, 2, "Good"}};
  Play game = WithBonusCount(0);
  for (const auto& pass : cases) {
    Present(game, [&](SuccessPanel& panel) {
      panel.type = pass.type;
      panel.SetBonus(1, pass.isGetBonus);
      panel.usedTime = pass.usedTime;
      panel.wrongCount = pass.wrongCount;
    });
    // Looks for all four titles each time, so a second title on the panel fails as well.
    for (const std::string title : {"Excellent", "Great", "Good", "FAILED"}) {
      EXPECT_EQ(game.Shows(title), title == pass.title) << pass.type << " " << pass.title;
    }
  }
}

TEST(SuccessPanel, TheChestPaysOnceHoweverTheBackKeyIsPressed) {
  Play game = WithBonusCount(9);
  Pass(game);
  // Presses the back key at each check until the coins arrive. In all that time the next button
  // must not take a tap.
  game.WaitUntil("the chest to pay", [&] {
    EXPECT_FALSE(game.CanTap("NextLevel"));
    game.Back();
    return game.Coins() > 0;
  });
  EXPECT_TRUE(game.Shows("10/10"));
  game.Wait(3.5);
  EXPECT_FALSE(game.Shows("10/10"));
  // After the chest the bar starts anew, although the stored count goes on beyond ten.
  EXPECT_TRUE(game.Shows("0/10"));

  game.Back();
  game.Wait(2);
  EXPECT_TRUE(game.Shows("Level 6"));
  // The chest holds 15 coins, so a second payment would show as 30.
  EXPECT_EQ(game.Coins(), 15);
}

TEST(SuccessPanel, AChestLeftShutWhenTheGameEndsOpensAtTheNextPass) {
  Play game = WithBonusCount(9);
  Pass(game);
  // Restarts after the chest has come up but before it has paid, as the zero coins below confirm.
  game.WaitUntil("the chest", [&] { return game.Find<BoxAnim>().isActive; });
  game.Restart();
  EXPECT_EQ(game.Coins(), 0);

  Pass(game);
  game.WaitUntil("the chest to pay", [&] {
    game.Back();
    return game.Coins() > 0;
  });
  EXPECT_EQ(game.Coins(), 15);
  game.Wait(3.5);
  // The count goes from 9 to 10 with the first pass and to 11 with the second. The late chest uses
  // up ten of them, and 1/10 remains.
  EXPECT_EQ(game.prefs().GetInt("Bonus Count"), 11);
  EXPECT_TRUE(game.Shows("1/10")) << "the pass made since stays on the bar";
  game.Tap("NextLevel");
  game.Wait(2);

  // Paid once: the pass after it has no chest.
  Pass(game);
  WaitForNext(game);
  EXPECT_FALSE(game.Find<BoxAnim>().isActive);
  EXPECT_EQ(game.Coins(), 15);
}

TEST(SuccessPanel, TheChestAsksForATapOnlyOnceItTakesOne) {
  Play game = WithBonusCount(9);
  Pass(game);
  const SuccessPanel& panel = *SuccessPanel::single;
  game.WaitUntil("the prompt", [&] { return panel.chestPrompt->IsShown(); });
  // Taps at the very moment the prompt shows. A prompt that came before the chest could take a tap
  // would leave it shut.
  game.harness().Tap({540, 900});
  game.Wait(0.1);
  EXPECT_TRUE(panel.boxAnim->isopened);
}

TEST(SuccessPanel, LeavingBeforeTheChestHasEndedSpoilsNothing) {
  Play game = WithBonusCount(9);
  for (const int coins : {15, 30}) {
    Pass(game);
    game.WaitUntil("the chest", [&] { return game.Find<BoxAnim>().isActive; });
    game.Back();
    game.Tap("NextLevel");
    game.Wait(2);
    EXPECT_EQ(game.Coins(), coins);
    EXPECT_TRUE(GameCommon::single->escape);
    // The next pass makes the count 20, which brings a chest again and takes the coins from 15 to
    // 30.
    game.prefs().Set("Bonus Count", 19);
  }
}

TEST(SuccessPanel, AReplayMovesNoBarAndOpensNoChest) {
  // The count of 10 is a full bar left from earlier passes. Level 5 is a replay for a player at
  // 20, so the bar must read 0/10 and no chest may come from the old count.
  Play game = WithBonusCount(10).With("EnglishLevel", 20);
  Pass(game);
  WaitForNext(game);
  EXPECT_TRUE(game.Shows("Good"));
  EXPECT_TRUE(game.Shows("0/10"));
  EXPECT_FALSE(game.Shows("10/10"));
}

TEST(SuccessPanel, TheAdvertPaysOnceForEachPass) {
  Play game = WithBonusCount(0).WithAdverts({"rewarded"});
  // The totals grow by 15 a pass, so each advert pays once, and the button is gone after it.
  for (const int coins : {15, 30}) {
    Pass(game);
    WaitForNext(game);
    EXPECT_THAT(game.LayoutFaults(), IsEmpty());
    WatchAdvert(game);
    EXPECT_EQ(game.Coins(), coins);
    EXPECT_FALSE(game.CanTap("OnAdClick"));
    game.Tap("NextLevel");
    game.Wait(3);
  }
}

TEST(SuccessPanel, OffersNoAdvertOnTheTutorialsLevels) {
  Play game = WithBonusCount(0).WithAdverts({"rewarded"});
  game.prefs().Set("Tutorial Step", 1);
  for (const int level : {2, 3}) {
    Present(game, [&](SuccessPanel& panel) { panel.level = level; });
    // With the tutorial at step 1, level 2 offers no advert and level 3 does.
    EXPECT_EQ(game.CanTap("OnAdClick"), level == 3);
  }
}

TEST(SuccessPanel, EncouragesOnlyTheFirstPassOfALevelInTheTable) {
  Play game = WithBonusCount(0).With("TestLevelPassedEncourage", 1);
  // Level 8 is encouraged only the first time and 9 after it is still new, so passes are
  // remembered by level. 100000 is not in the table.
  const std::pair<int, bool> passes[]{{8, true}, {8, false}, {9, true}, {100000, false}};
  for (const auto& pass : passes) {
    Present(game, [&](SuccessPanel& panel) { panel.level = pass.first; });
    game.Wait(1);
    EXPECT_EQ(game.Shows("You beat " + EncourageText::GetLevelPassData(pass.first).value_or("")), pass.second);
    // The encouragement takes the place of the bonus bar, so exactly one of the two is shown.
    EXPECT_EQ(game.Shows("/10"), !pass.second);
  }
  EXPECT_EQ(EncourageText::GetLevelPassData(8), "50.00");
}

TEST(SuccessPanel, TheRankingVariantFillsItsListLateFromTheSecondPassOn) {
  Play game = WithBonusCount(0).With(TestRank.key, 1);
  game.Wait(0);
  const Object& list = SuccessPanel::single->rankingPanel->object();
  for (const int pass : {1, 2}) {
    Pass(game);
    const int rank = RankData::GetNowRankIndex();
    // At the first pass the list is there as soon as the panel opens. At the second it is still
    // hidden and appears by the time the next button does.
    EXPECT_EQ(list.IsShown(), pass == 1);
    WaitForNext(game);
    EXPECT_TRUE(list.IsShown());
    // A smaller index is a better rank, and the pass must have improved it since the panel opened.
    EXPECT_LT(RankData::GetNowRankIndex(), rank);
    game.Tap("NextLevel");
    game.Wait(2);
  }
}

TEST(SuccessPanel, TheRankingMakesWayForTheChest) {
  Play game = WithBonusCount(9).With(TestRank.key, 1);
  Pass(game);
  game.WaitUntil("the chest", [&] { return game.Find<BoxAnim>().isActive; });
  EXPECT_FALSE(game.CanTap("OnClickEdit"));
  // Cuts the chest short, after which the ranking must come back with its edit button.
  game.Back();
  WaitForNext(game);
  EXPECT_TRUE(game.CanTap("OnClickEdit"));
}

TEST(SuccessPanel, ALevelIsRatedOnceThroughTheOldEntranceToo) {
  Play game = WithBonusCount(0);
  game.Wait(0);
  SuccessPanel::single->showsRate = SuccessPanel::single->usesOldEntrance = true;
  Pass(game);
  WaitForNext(game);
  EXPECT_TRUE(game.Shows("1 / 10"));
  EXPECT_THAT(game.LayoutFaults(), IsEmpty());
  game.TakeEvents();

  game.Tap("Like");
  // Called directly, not by a tap, so that the panel itself has to refuse a second rating. The
  // stored 1 and the single event show that it did.
  SuccessPanel::single->Dislike();
  game.Wait(0.5);
  EXPECT_EQ(game.prefs().GetInt("English_RatedLevel_5"), 1);
  EXPECT_EQ(game.TakeEvents().size(), 1);
  EXPECT_TRUE(game.Shows("Thank you"));
  EXPECT_FALSE(game.CanTap("Dislike"));

  game.Tap("NextLevel");
  game.Wait(2);
  Pass(game);
  game.Tap("Dislike");
  // A dislike is stored as 0, so the value alone does not show that a rating was made.
  EXPECT_TRUE(GameData::HasRated(6));
  EXPECT_EQ(GameData::GetRated(6), 0);
}

void ExpectAnswerInsideItsArea(const std::string& answer) {
  const Object& area = *SuccessPanel::single->answerArea;
  const Rect room = area.CanvasPose().Bounds(area.LocalRect());
  std::vector<Rect> tiles;
  for (const Letter* letter : area.GetAll<Letter>()) {
    const Rect tile = letter->object().CanvasPose().Bounds(letter->object().LocalRect());
    // Two opposite corners are enough, as the bounds are upright rectangles.
    EXPECT_TRUE(room.Contains(tile.min) && room.Contains(tile.max)) << answer;
    for (const Rect& other : tiles) EXPECT_TRUE(tile.Intersection(other).IsEmpty()) << answer;
    tiles.push_back(tile);
  }
  // Each character but the spaces needs a tile: "ICE CREAM" has 9 characters and 8 tiles. Without
  // this count an area with no tiles at all would pass.
  EXPECT_EQ(std::ssize(tiles), std::ssize(answer) - std::ranges::count(answer, ' ')) << answer;
}

TEST(SuccessPanel, LongAnswersAndSentencesFitBothVariantsOnEveryScreen) {
  int theme = 0;
  for (const ScreenSize screen : {ScreenSize{1080, 1920}, {1080, 2340}, {1440, 1920}}) {
    for (const int ranked : {0, 1}) {
      // The theme runs 0, 1, 1, 0, 0, 1 over the six rounds while `ranked` alternates, so both
      // variants are seen in both themes without another loop.
      Play game = WithBonusCount(0).WithScreen(screen).WithTheme(++theme % 4 / 2).With(TestRank.key, ranked);
      for (const std::string answer : {"Her horse is called Friday", "ICE CREAM", "ADMINISTRATION", "1 in 100"}) {
        Present(game, [&](SuccessPanel& panel) { panel.phase = {answer}; });
        ExpectAnswerInsideItsArea(answer);
        EXPECT_THAT(game.LayoutFaults(), IsEmpty()) << answer;
      }
      // The sentence comes last because the panel keeps its fields, and the answers before it need
      // the type it had.
      Present(game, [](SuccessPanel& panel) {
        panel.type = "SENTENCE";
        panel.sentence = {"DON'T", "PUT", "ALL", "YOUR", "EGGS", "IN", "ONE", "BASKET"};
      });
      EXPECT_TRUE(game.Shows("BASKET"));
      EXPECT_THAT(game.LayoutFaults(), IsEmpty());
    }
  }
}

}  // namespace
}  // namespace vx
