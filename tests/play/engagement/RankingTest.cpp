// The simulated ranking of the level-complete panel.
#include <gmock/gmock.h>

#include <limits>
#include <map>

#include "analytics/experiments/Experiments.h"
#include "engagement/ranking/RankData.h"
#include "engagement/ranking/RankItem.h"
#include "engagement/ranking/RankingPanel.h"
#include "engagement/ranking/UIScrollControl.h"
#include "platform/Platform.h"
#include "support/Board.h"

namespace vx {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

// The seconds in which the list finishes a climb. Checks of a final rank have to wait at least
// this long.
constexpr float kWholeClimb = 2.5f;

Play Ranked(float points) { return Play::AtLevel(5).With(TestRank.key, 1).With("Rank_Point", points); }

void PassAndClimb(Play& game) {
  board::Solve(game);
  game.WaitForPopup("SuccessPanel");
  game.Wait(kWholeClimb + 0.5);
}

UIScrollControl& List() { return *RankingPanel::single->scrollControl; }

/// The rows that can be seen, by their distance from the list's upper edge in rows.
std::multimap<float, RankItem*> SeenRows() {
  std::multimap<float, RankItem*> rows;
  for (RankItem* row : RankingPanel::single->object().GetAll<RankItem>()) {
    // A row is 135 units high and measured from its centre, hence the half. A centre 202.5 units
    // below the edge gives 202.5 / 135 - 0.5 = 1, the second row. The limits keep rows that are
    // partly in view.
    const float slot = (List().object().CanvasPosition().y - row->object().CanvasPosition().y) / 135 - 0.5f;
    if (row->object().IsShown() && row->object().opacity > 0 && slot > -0.99f && slot < 5.99f) rows.emplace(slot, row);
  }
  return rows;
}

// The player's row is known by its visible edit button. There must be exactly one; with none,
// at(0) throws and ends the test.
std::pair<float, RankItem*> OwnRow() {
  std::vector<std::pair<float, RankItem*>> own;
  std::ranges::copy_if(SeenRows(), std::back_inserter(own),
                       [](const auto& row) { return row.second->editbtn->IsShown(); });
  EXPECT_EQ(own.size(), 1);
  return own.at(0);
}

/// Each made-up player in view, from the top.
std::vector<std::string> Others() {
  std::vector<std::string> others;
  for (const auto& [slot, row] : SeenRows()) {
    if (!row->editbtn->IsShown()) others.push_back(row->nameTxt->text + " " + row->flag->sprite.Name());
  }
  return others;
}

TEST(Ranking, PointsShrinkByTheBandOfTheLevelCount) {
  Play game = Play::AtHome().With("EnglishLevel", 4).With("GermanLevel", 3);
  game.Wait(0);
  EXPECT_THAT(RankData::GetNowRankIndex(), AllOf(Ge(45000), Le(49999)));
  for (const int count : {5, 6}) {
    RankData::AddLevelCount();
    EXPECT_EQ(RankData::levelCount(), count);
  }
  // The level, then the best and worst rank allowed from 10000 points. Level 5 takes off 7.5 to 10
  // percent, level 6 already 5 to 7.5, and level 101 a mere 0.3 to 0.5. The pairs 5 and 6, 25 and
  // 26, 100 and 101 sit on both sides of a band's edge.
  const std::tuple<int, int, int> bands[]{{5, 9000, 9250},  {6, 9250, 9500},   {25, 9250, 9500}, {26, 9500, 9700},
                                          {51, 9700, 9900}, {100, 9700, 9900}, {101, 9950, 9970}};
  for (const auto& [level, best, worst] : bands) {
    // The points are set back each time, because an update shrinks the stored value and the bands
    // would otherwise multiply.
    game.prefs().Set("Rank_Point", 10000.0f);
    RankData::UpdateRankPoint(level);
    EXPECT_THAT(RankData::GetNowRankIndex(), AllOf(Ge(best), Le(worst))) << level;
  }
}

TEST(Ranking, DamagedPointsAndLevelCountsStayWithinTheList) {
  // The points lie near the largest float and the count is the largest int: one must be brought
  // into the list's range, the other must not overflow when a level is added.
  Play game = Ranked(3e38f).With("Rank_levelCount", std::numeric_limits<int>::max());
  PassAndClimb(game);
  EXPECT_EQ(RankData::levelCount(), std::numeric_limits<int>::max());
  EXPECT_THAT(RankData::GetNowRankIndex(), AllOf(Ge(1), Le(49999)));
  EXPECT_EQ(OwnRow().second->rankNum->text, std::to_string(RankData::GetNowRankIndex()));
}

TEST(Ranking, ANewcomersRowStaysInPlaceWhileTheListScrollsUnderIt) {
  Play game = Ranked(47000);
  board::Solve(game);
  game.WaitForPopup("SuccessPanel");
  // Early enough to see the old rank and level before the climb changes them.
  game.Wait(0.4);
  EXPECT_EQ(OwnRow().second->rankNum->text, "47000");
  EXPECT_EQ(OwnRow().second->levelTxt->text, "4");
  for (float time = 0; time < kWholeClimb; time += 0.1f) {
    game.Wait(0.1);
    // Slot 2 is the third row from the top. Sampling every tenth of a second catches a jump that
    // the end position would hide.
    ASSERT_NEAR(OwnRow().first, 2, 0.02) << time;
    ASSERT_GE(SeenRows().size(), 6);
  }
  // Level 5 leaves 90 to 92.5 percent: 47000 * 0.9 = 42300 and 47000 * 0.925 = 43475.
  EXPECT_THAT(RankData::GetNowRankIndex(), AllOf(Ge(42300), Le(43475)));
  EXPECT_EQ(OwnRow().second->rankNum->text, std::to_string(RankData::GetNowRankIndex()));
  EXPECT_EQ(OwnRow().second->levelTxt->text, "5");

  const int rank = RankData::GetNowRankIndex();
  RankingPanel::single->InitRankPanel(false);
  game.Wait(kWholeClimb);
  // The row's index counts from 0 and the rank from 1.
  EXPECT_EQ(OwnRow().second->index + 1, rank);
}

TEST(Ranking, OvertakenPlayersKeepTheirNamesAndFlagsUpToTheVeryTop) {
  // Passing the level leaves 4.41 to 4.53 points, which is rank 4, so the three steps below end at
  // the very top.
  Play game = Ranked(4.9f);
  PassAndClimb(game);
  const std::vector<std::string> others = Others();
  for (const int rank : {3, 2, 1}) {
    RankingPanel::single->Testone();
    game.Wait(kWholeClimb);
    EXPECT_EQ(OwnRow().second->rankNum->text, std::to_string(rank));
    // Near the top the list cannot scroll any further, so the player's row moves up itself,
    // through slots 2, 1 and 0.
    EXPECT_NEAR(OwnRow().first, rank - 1, 0.01);
    if (rank == 3) continue;
    EXPECT_THAT(Others(), testing::IsSupersetOf(others.begin(), others.begin() + 3));
    EXPECT_EQ(Others().front().substr(0, 6), "Amelia");
  }
}

TEST(Ranking, EightRowObjectsShowAllThirtyThousandWithoutTouchingTheGamesDraws) {
  Play game = Ranked(200);
  PassAndClimb(game);
  Random& random = Platform::Get().random;
  // Scrolls the list, then draws from the game's own random source. Had the list reseeded that
  // source, the same place would give the same number twice, which the comparison below rules out.
  const auto drawAt = [&](float place) {
    List().OnScrollBar(place);
    return random.Int(0, 1 << 30);
  };
  drawAt(0);
  const int first = drawAt(0.5f);
  drawAt(0);
  EXPECT_NE(drawAt(0.5f), first);

  const Vec2 middle{540, 1000};
  // Drags the list both ways; afterwards rows must still fill the view from the first slot to the
  // sixth, without a gap.
  for (const float reach : {-330.0f, 500.0f}) {
    game.harness().Drag(middle, middle + Vec2{0, reach});
    const auto rows = SeenRows();
    EXPECT_LE(rows.begin()->first, 0.01f);
    EXPECT_GE(rows.rbegin()->first, 4.99f);
  }
  List().OnScrollBar(1);
  game.Wait(0.1);
  EXPECT_EQ(SeenRows().rbegin()->second->rankNum->text, "30000");
  // Rows are reused while scrolling, so the whole list gets by with eight objects.
  EXPECT_EQ(List().content().children().size(), 8);
}

TEST(Ranking, ThePlayersNameCanBeEditedEvenToNothing) {
  Play game = Ranked(47000);
  PassAndClimb(game);
  EXPECT_EQ(OwnRow().second->nameTxt->text, "You");
  EXPECT_THAT(game.LayoutFaults(), IsEmpty());
  game.Tap("OnClickEdit");
  // One backspace turns "You" into "Yo"; the next text completes it to "Yolanda", and its line
  // break ends the editing.
  game.harness().Type("\b");
  game.harness().Type("landa\n");
  EXPECT_TRUE(game.Shows("Yolanda"));
  EXPECT_EQ(game.prefs().GetString("RankUsername"), "Yolanda");

  game.TapText("Yolanda");
  game.harness().Type("\b\b\b\b\b\b\b");
  // While a name is being edited, the back key ends the editing and leaves the success panel open.
  game.Back();
  EXPECT_EQ(game.Popup(), "SuccessPanel");
  EXPECT_EQ(RankItem::username(), "");
}

}  // namespace
}  // namespace vx
