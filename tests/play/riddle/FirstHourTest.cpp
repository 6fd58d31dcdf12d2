/*
 * Plays one install from its first start through level 31 in a single game, so that rewards,
 * tutorial, chests and reported events are tested together. Each level may begin with a detour
 * such as a wrong answer or a bought help, and is then solved unless the detour has decided it.
 * The balance is compared after every level, and the events at the end.
 */
#include <gmock/gmock.h>

#include <map>

#include "riddle/board/ValueParent.h"
#include "riddle/level/GameControl.h"
#include "support/Board.h"
#include "support/MainSequence.h"

namespace vx {
namespace {

using testing::ElementsAre;

/// The values of the events whose text begins with `start`, oldest first.
std::vector<std::string> ValuesOf(const Play& game, const std::string& start) {
  std::vector<std::string> values;
  for (const ReportedEvent& event : game.Events()) {
    // An event reads like Boost_Search=2, of which 2 is kept. Without an equals sign find gives
    // npos, which plus one wraps to 0, so the whole text is kept.
    if (const std::string text = event.Text(); text.starts_with(start))
      values.push_back(text.substr(text.find('=') + 1));
  }
  return values;
}

TEST(FirstHour, AFreshInstallIsPlayedByTapsFromTheTutorialThroughLevel31) {
  constexpr int kLastLevel = 31;
  constexpr int kFirstSignIn = 3;
  constexpr int kSkipped = 13;
  constexpr int kFailed = 20;
  // With this seed the install draws no experiment that reorders the levels.
  Play game = Play::NewInstall().WithSeed(2);
  game.Tap("OnClaimBtnClick");
  game.Tap("LoadGame");
  EXPECT_EQ(game.Coins(), 50);

  // What the player does before solving a level, and what it costs. The tutorial's two gifts go first.
  struct Detour {
    int cost;
    std::function<void()> play;
  };
  // Keyed by level. The detours of the skipped and the failed level settle it themselves; after
  // the others the level still has to be solved.
  const std::map<int, Detour> detours{
      {1, {0, [&] { board::Type(game, "S"), board::TapSlot(game, 0); }}},
      {2, {0, [&] { game.Tap("searchbtn"); }}},
      {3, {0, [&] { board::FillWrongly(game); }}},
      {4, {0, [&] { game.TapText("Three"); }}},
      {5, {0, [&] { game.Tap("deletebtn"); }}},
      {8, {15, [&] { sequence::TapWords(game, "WHY"), game.Tap("searchbtn"); }}},
      {kSkipped, {50, [&] { game.Tap("SkipItem"), game.Tap("CheckTrue"), game.Wait(0.5); }}},
      {kFailed, {0, [&] { game.TapText("Second"), game.TapText("First"), game.TapText("Fourth"); }}},
      {25, {15, [&] { game.Tap("searchbtn"); }}},
  };

  std::vector<int> chests;
  std::vector<std::string> progress{"Start"};
  for (int level = 1; level <= kLastLevel; ++level) {
    SCOPED_TRACE(level);
    sequence::WaitForLevel(game, level);
    // Must come before the coins are read, so that the sign-in reward stays out of this level's
    // sum.
    if (level == kFirstSignIn) game.Tap("DailyCard"), game.Tap("OnClickClaim"), game.Wait(3);
    const int coins = game.Coins();
    // Counted before the detour and the solving, while the marks are as the level began; each is
    // worth one coin.
    const auto marked =
        std::ranges::count_if(ValueParent::single->valueList, [](const auto& slot) { return slot->bonusKey; });
    const auto detour = detours.find(level);
    const int cost = detour == detours.end() ? 0 : detour->second.cost;
    if (detour != detours.end()) detour->second.play();

    if (!GameControl::single->IsDecided()) sequence::Solve(game);
    // A skipped level has no result panel to leave, so GoOn must not be called for it.
    const bool hasChest = level != kSkipped && sequence::GoOn(game);
    if (hasChest) chests.push_back(level);
    progress.push_back(std::to_string(level));
    game.Wait(0.2);
    // Level 25, for example, costs 15 for its reveal and regains one coin per marked slot. Level
    // 22 adds 15 for its chest.
    EXPECT_EQ(game.Coins(), coins - cost + marked + (hasChest ? 15 : 0));
    EXPECT_EQ(game.prefs().GetInt("EnglishLevel"), level + 1);
  }

  // The skipped and the failed level bring the chest no nearer.
  EXPECT_THAT(chests, ElementsAre(10, 22));
  EXPECT_EQ(game.prefs().GetInt("Bonus Count"), kLastLevel - 2);
  EXPECT_EQ(game.prefs().GetInt("Tutorial Step"), -1);
  EXPECT_THAT(ValuesOf(game, "CheckLevel1PlayState"),
              ElementsAre("Start", "Guide1", "Guide2", "Guide3", "INSERT", "PASSED"));
  EXPECT_EQ(ValuesOf(game, "English_New group_0"), progress);
  EXPECT_THAT(ValuesOf(game, "English wrong_group_0"), ElementsAre("3"));
  EXPECT_THAT(ValuesOf(game, "Boost_Search"), ElementsAre("2", "25"));
  EXPECT_THAT(ValuesOf(game, "Boost_Delete"), ElementsAre("5"));
  EXPECT_THAT(ValuesOf(game, "Boost_Skip"), ElementsAre("13"));
}

}  // namespace
}  // namespace vx
