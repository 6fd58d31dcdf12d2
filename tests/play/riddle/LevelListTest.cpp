/*
 * Plays the level list through the running game: a player is set up from stored progress, the list
 * scene is loaded through CutAnim, a page is opened by tapping its title, and its rows are then
 * read from PageControl. Row and CanTapLevel look at the page that is open, so OpenList and
 * OpenPage have to come before them. The tests cover page progress, locked levels, rating and
 * update marks, the arrows, the back key and the layout.
 */
#include <gmock/gmock.h>

#include "core/levels/TextJiami.h"
#include "core/state/GameData.h"
#include "engine/ui/Image.h"
#include "platform/Files.h"
#include "riddle/list/PageButton.h"
#include "riddle/list/PageControl.h"
#include "shell/transition/CutAnim.h"
#include "support/AssetsCopy.h"
#include "support/Play.h"

namespace vx {
namespace {

using testing::IsEmpty;

// Highest level and level being played are the same here, as for a player who has not gone back to
// an earlier riddle.
Play Reached(int level) { return Play::AtHome().With("EnglishLevel", level).With("EnglishPlayingLevel", level); }

void WaitForCover(Play& game) {
  game.WaitUntil("the cover to open", [] { return !CutAnim::single->IsChanging(); });
}

void OpenList(Play& game) {
  game.Wait(0);
  CutAnim::single->LoadScene_Level();
  WaitForCover(game);
}

void OpenPage(Play& game, const std::string& title) {
  // Only the start of the title is compared, because the rest holds the range and the progress:
  // "P-2" finds "P-2(51~100) 6/50".
  game.TapWhere(title, [&](const ScreenItem& item) { return item.text.starts_with(title); });
  game.Wait(0.4);
}

// Rows are shared by the pages, so the result belongs to `level` only while its page is open.
// Level 87 gives index 86 % 50 = 36, the same button as level 37.
LevelButton& Row(Play& game, int level) { return *game.Find<PageControl>().btnList[(level - 1) % 50]; }

bool CanTapLevel(Play& game, int level) {
  return std::ranges::any_of(game.harness().Items(), [&](const ScreenItem& item) {
    return item.tappable && item.object.Get() == &Row(game, level).object();
  });
}

TEST(LevelList, PagesShowTheirProgressAndStayLockedUntilReached) {
  // The highest level itself is not passed yet. With 57 there are 56 passes, 50 on the first page
  // and 6 on the second; 100 gives 49, and only 101 fills the second page and opens the third.
  const struct {
    int highest;
    const char* second;
    bool thirdIsOpen;
  } cases[]{{57, "P-2(51~100) 6/50", false}, {100, "P-2(51~100) 49/50", false}, {101, "P-2(51~100) 50/50", true}};
  for (const auto& [highest, second, thirdIsOpen] : cases) {
    Play game = Reached(highest);
    OpenList(game);
    EXPECT_TRUE(game.Shows("P-1(1~50) 50/50"));
    EXPECT_TRUE(game.Shows(second));
    EXPECT_EQ(game.Shows("P-3(101~150) 0/50"), thirdIsOpen) << highest;
  }
}

TEST(LevelList, APageOfALevelFileWithoutLevelsShowsAnEmptyBar) {
  // Declared before the game so that it is destroyed after it.
  const AssetsCopy assets("Level");
  files::Write(assets.Path("Level/English.txt"), TextJiami::Encrypt("<?xml version=\"1.0\"?>\n<Levels>\n</Levels>"));
  Play game = Reached(1).WithAssets(assets.Path());
  OpenList(game);
  const PageButton& page = game.Find<PageButton>();
  // With no levels the share of passed ones has no divisor. The exact comparison with 0 would also
  // fail for a NaN.
  EXPECT_EQ(page.jinduvalue->fill, 0);
}

TEST(LevelList, OpensAtTheLevelBeingPlayedAndPlaysAnEarlierOne) {
  Play game = Reached(87);
  OpenList(game);
  OpenPage(game, "P-2");
  EXPECT_TRUE(CanTapLevel(game, 87));
  EXPECT_FALSE(CanTapLevel(game, 88));
  EXPECT_FALSE(game.Shows(GameData::GetValue(88)->question()));

  game.TapWhere("level 86", [](const ScreenItem& item) { return item.text.starts_with("86 "); });
  game.WaitForScene("Game");
  EXPECT_EQ(GameData::playingLevel(), 86);
  // Playing an earlier level moves the playing level alone; the highest level reached stays at 87.
  EXPECT_EQ(GameData::level(), 87);
}

TEST(LevelList, ShowsRatingsAndUpdateTags) {
  // Levels 1 to 3 hold the stored ratings 1, -1 and 0, which must show as liked, no mark and
  // disliked. The key of level 3 has no language in it and must still count. Level 6 lies beyond
  // the highest level and shows the lock.
  Play game = Reached(5)
                  .With("English_RatedLevel_1", 1)
                  .With("English_RatedLevel_2", -1)
                  .With("RatedLevel_3", 0)
                  .With("English_UpdatePage_1", 1);
  OpenList(game);
  EXPECT_TRUE(game.Shows("New"));
  OpenPage(game, "P-1");
  // Opening the page resets its stored flag, yet the row of level 2 must still carry its tag in
  // the checks below.
  EXPECT_EQ(game.prefs().GetInt("English_UpdatePage_1"), 0);

  const char* states[]{"list/liked", "", "list/disliked", "", "", "list/locked"};
  for (int level = 1; level <= 6; ++level) {
    EXPECT_EQ(Row(game, level).state->sprite.Name(), states[level - 1]) << level;
    EXPECT_EQ(Row(game, level).updateTag->IsActive(), level == 2) << level;
  }
}

TEST(LevelList, ArrowsLeadOnlyToPagesThatExist) {
  Play game = Reached(1);
  OpenList(game);
  OpenPage(game, "P-1");
  EXPECT_FALSE(game.CanTap("LeftPage"));
  while (game.CanTap("RightPage")) game.Tap("RightPage");
  EXPECT_TRUE(game.Shows(fmt::format("~{})", GameData::levelcount())));
  // Index 0 is the first row of whichever page is open, here the last one.
  EXPECT_TRUE(Row(game, 1).object().IsShown());
  EXPECT_TRUE(game.CanTap("LeftPage"));
}

TEST(LevelList, BackStepsToThePagesAndThenToTheLastScene) {
  Play game = Reached(3);
  OpenList(game);
  game.Tap<PageButton>();
  game.Back();  // while the views still slide
  game.Wait(0.4);
  EXPECT_TRUE(game.Find<PageControl>().freezed);
  OpenPage(game, "P-1");
  game.Tap("Back");
  game.Wait(0.4);
  // The first step back leaves only the rows, so the scene is still the list; the second one
  // leaves the scene.
  EXPECT_EQ(game.Scene(), "Level");
  game.Back();
  game.WaitForScene("Start");
}

TEST(LevelList, FitsEveryScreenInBothThemes) {
  for (const ScreenSize screen : {ScreenSize{1080, 1920}, {1080, 2340}, {1440, 1920}}) {
    for (const int theme : {0, 1}) {
      // Level 270 is on the sixth page, so the fifth, with levels 201 to 250, is passed
      // completely.
      Play game = Reached(270).WithTheme(theme).WithScreen(screen);
      OpenList(game);
      EXPECT_THAT(game.LayoutFaults(), IsEmpty());
      OpenPage(game, "P-5");
      EXPECT_THAT(game.LayoutFaults(), IsEmpty());
    }
  }
}

TEST(LevelList, EveryRiddleIsLegibleInItsRow) {
  Play game = Reached(1);
  OpenList(game);
  OpenPage(game, "P-1");
  for (int level = 1; level <= GameData::levelcount(); ++level) {
    // Each question is put into the same row, which spares the test from turning pages.
    Row(game, 1).riddletxt->text = GameData::GetValue(level)->question();
    EXPECT_THAT(game.LayoutFaults(), IsEmpty());
  }
}

}  // namespace
}  // namespace vx
