/*
 * Plays the whole game by taps and typing to check how the guide leads a new player, when it ends,
 * and how its bubble and the tip of the special level behave. Most tests turn on the stored
 * "Tutorial Step": 1 for a new player, 3 once the first level is solved, -1 when the guide is
 * over. Small helpers read the board back as flags and strings, so each test can compare what is
 * on the screen after every move.
 */
#include <gmock/gmock.h>

#include "core/levels/RiddlesReader.h"
#include "engagement/signin/NewDailypanel.h"
#include "riddle/board/ValueParent.h"
#include "riddle/guide/Special.h"
#include "riddle/guide/Tutorial.h"
#include "riddle/level/GameControl.h"
#include "shell/widgets/hand.h"
#include "support/Board.h"
#include "support/MainSequence.h"

namespace vx {
namespace {

using testing::IsEmpty;

Play NewPlayer() { return Play::AtLevel(1).With("Tutorial Step", 1); }

int StoredStep(Play& game) { return game.prefs().GetInt("Tutorial Step"); }

Rect BoundsOf(const Object& object) { return object.CanvasPose().Bounds(object.LocalRect()); }

// The point compared is the position of the hand's parent raised by kWorldUnit, and it may fall
// anywhere inside the tile. Without a hand on the board Find throws, so this does not return false
// then.
bool PointsAt(Play& game, const Component& tile) {
  return BoundsOf(tile.object()).Contains(game.Find<hand>().object().parent()->CanvasPosition() + Vec2{0, kWorldUnit});
}

// Letters come in the order of the keys on the board, not in the order of typing, and hidden keys
// are passed over even if they are green.
std::string GreenKeys() {
  std::string letters;
  for (const auto& key : KeyParent::single->keybtnList) {
    if (key->object().IsShown() && key->colorImg->sprite.Name() == "ui/tile/green") letters += key->letter;
  }
  return letters;
}

/// The question, keys, slots and buttons that the bubble lies over.
std::vector<std::string> CoveredByBubble(Play& game) {
  game.Wait(0.5);
  const Tips& tips = game.Find<Tips>();
  // Layout faults go into the same list, so an empty result means no fault as well as no overlap.
  std::vector<std::string> covered = game.LayoutFaults();
  for (const ScreenItem& item : game.harness().Items()) {
    if (item.object->IsUnder(tips.object())) continue;
    if (!BoundsOf(*item.object).Intersection(BoundsOf(tips.frame->object())).IsEmpty()) covered.push_back(item.text);
  }
  return covered;
}

TEST(Tutorial, LeadsThroughItsTwoStepsAndEndsOnTheSecondLevel) {
  Play game = NewPlayer().With("SearchNunbers", 3);
  EXPECT_FALSE(game.CanTap("searchbtn"));
  EXPECT_TRUE(PointsAt(game, *KeyParent::single->keybtnList[0]));
  // While the hand points at the first key, typing U leaves the slots empty and Back opens no
  // popup.
  board::Type(game, "U");
  game.Back();
  EXPECT_EQ(board::Slots(), "___");
  EXPECT_EQ(game.Popup(), "");

  board::Type(game, "SN");
  EXPECT_EQ(board::Slots(), "SN_");
  EXPECT_TRUE(PointsAt(game, *ValueParent::single->valueList[0]));
  // This tap ends the pointing, yet the stored step stays 1 until the riddle is solved. Solving
  // makes it 3, and it is -1 once level 2 has opened.
  board::TapSlot(game, 0);
  EXPECT_THROW(game.Find<hand>(), std::runtime_error);
  EXPECT_EQ(GreenKeys(), "SUN");
  EXPECT_EQ(game.prefs().GetInt("SearchNunbers"), 3);
  EXPECT_EQ(game.prefs().GetInt("DeleteNumbers"), 1);
  EXPECT_EQ(StoredStep(game), 1);

  board::Solve(game);
  EXPECT_EQ(StoredStep(game), 3);
  sequence::GoOn(game);
  sequence::WaitForLevel(game, 2);
  EXPECT_EQ(StoredStep(game), -1);
  EXPECT_TRUE(game.CanTap("searchbtn"));
}

// No slot is tapped here, so the answer alone has to end the guide and give Back its pause panel
// again.
TEST(Tutorial, EndsCleanlyForAPlayerWhoJustTypesTheAnswer) {
  Play game = NewPlayer();
  board::Type(game, "SUN");
  sequence::GoOn(game);
  sequence::WaitForLevel(game, 2);
  EXPECT_EQ(StoredStep(game), -1);
  EXPECT_EQ(GreenKeys(), "");
  EXPECT_EQ(game.prefs().GetInt("SearchNunbers"), 1);
  game.Back();
  game.WaitForPopup("PausePanel");
}

TEST(Tutorial, SurvivesThePauseAndTheShopAndBeginsAgainAfterLeaving) {
  Play game = NewPlayer();
  game.Tap("Pause");
  game.Tap("ClosePanel");
  game.Tap("OpenShopPanel");
  game.Wait(0.5);
  game.Back();
  board::Type(game, "S");
  // The player leaves with S already typed; the level must come back with empty slots and the hand
  // at the first key.
  game.Tap("Pause");
  game.Tap("BackToHome");
  game.Tap("LoadGame");
  sequence::WaitForLevel(game, 1);
  EXPECT_EQ(board::Slots(), "___");
  EXPECT_TRUE(PointsAt(game, *KeyParent::single->keybtnList[0]));
}

// A player who changes to a language in which they have come further still has the guide due.
TEST(Tutorial, LeavesLaterLevelsAndTheirBoostersAlone) {
  // Level 2 keeps the stored 1, while level 3 turns it into -1.
  for (const auto& [level, stepAfter] : {std::pair{2, 1}, {3, -1}}) {
    Play game = Play::AtLevel(level).With("Tutorial Step", 1);
    EXPECT_TRUE(game.CanTap("searchbtn")) << level;
    EXPECT_FALSE(GameControl::single->others_isGuide);
    EXPECT_EQ(StoredStep(game), stepAfter);
  }
}

TEST(Tutorial, ItsBubbleCoversNothingOnAnyScreen) {
  for (const int theme : {0, 1}) {
    for (const ScreenSize screen : {ScreenSize{1080, 1920}, {1080, 2340}, {1440, 1920}}) {
      SCOPED_TRACE(testing::Message() << theme << " " << screen.width << "x" << screen.height);
      Play game = NewPlayer().WithTheme(theme).WithScreen(screen);
      EXPECT_THAT(CoveredByBubble(game), IsEmpty());
      board::Type(game, "S");
      EXPECT_THAT(CoveredByBubble(game), IsEmpty());
      board::Solve(game);
      sequence::GoOn(game);
      sequence::WaitForLevel(game, 2);
      EXPECT_THAT(CoveredByBubble(game), IsEmpty());
    }
  }
}

/// Makes an English level a copy of another, before the riddle scene opens.
Play NewPlayerWith(int level, int copyOf) {
  // Step 3 is what a solved first level leaves behind, so a later level opens as if it had been
  // reached by play.
  Play game = Play::AtHome().With("Tutorial Step", level == 1 ? 1 : 3);
  game.prefs().Set("EnglishLevel", level);
  game.prefs().Set("EnglishPlayingLevel", level);
  // Levels count from 1 and the list from 0. The change is made in the reader's own list, so it
  // must be in place before LoadGame opens the riddle.
  auto& levels = const_cast<std::vector<LevelRecord>&>(RiddlesReader::RiddlesDict("English"));
  levels[level - 1] = levels[copyOf - 1];
  game.Tap("LoadGame");
  sequence::WaitForLevel(game, level);
  return game;
}

TEST(Tutorial, IsOverAtOnceWhenTheFirstLevelIsNoRiddle) {
  for (const int choiceOrSentence : {4, 8}) {
    Play game = NewPlayerWith(1, choiceOrSentence);
    EXPECT_EQ(StoredStep(game), -1);
    EXPECT_THROW(game.Find<Tips>(), std::runtime_error);
    sequence::Solve(game);
    sequence::GoOn(game);
    sequence::WaitForLevel(game, 2);
  }
}

TEST(Tutorial, LeavesItsBubbleOutWhereTheSecondLevelHasNoRoom) {
  // 15 is the number of the level to copy, not a count of rows or keys; the check for more than 12
  // keys makes sure that its board is a crowded one.
  constexpr int kThreeKeyRows = 15;
  Play game = NewPlayerWith(2, kThreeKeyRows);
  ASSERT_GT(KeyParent::single->count(), 12);
  EXPECT_EQ(StoredStep(game), -1);
  EXPECT_THROW(game.Find<Tips>(), std::runtime_error);
}

TEST(Tips, ABubbleShownAgainStandsAtItsPlace) {
  for (const double pause : {0.1, 1.0}) {
    Play game = NewPlayer();
    Tips& tips = game.Find<Tips>();
    // Noted before hiding, since the bubble must return to exactly this place after a short pause
    // and after a long one.
    const Vec2 place = tips.object().position;
    tips.Hide();
    game.Wait(pause);
    tips.object().SetActive(true);
    tips.Show();
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Read the riddle"));
    EXPECT_EQ(tips.object().position, place);
  }
}

TEST(SpecialIntro, IsFollowedByItsTipOnlyOnce) {
  Play game = Play::AtLevel(12).InTestMode();
  for (const bool isFirst : {true, false}) {
    game.Tap("OpenTestPanel");
    game.Tap("SpecialAnim");
    game.Wait(2);
    EXPECT_EQ(game.Shows("In special levels"), isFirst);
    if (isFirst) game.harness().Tap({540, 1200});
    EXPECT_THROW(game.Find<Special>(), std::runtime_error);
    EXPECT_EQ(board::Slots(), "______");
  }
}

TEST(SpecialIntro, ItsTipEndsAtATapOnTheSignInCardsThatComeOverIt) {
  Play game = Play::AtLevel(12).InTestMode();
  game.prefs().Set("Date", "2027/03/04 20:00:00");
  game.Tap("OpenTestPanel");
  game.Tap("SpecialAnim");
  game.Wait(2);
  ASSERT_TRUE(game.Shows("In special levels"));
  // The cards come while the tip is still open. The next tap has to end the tip and leave the
  // cards ready to be claimed.
  GameControl::single->NextLevel();
  game.Wait(2);
  game.harness().Tap({540, 1200});
  game.Wait(0.5);
  EXPECT_FALSE(game.Shows("In special levels"));
  game.Tap<DailyCard>();
  game.Tap("OnClickClaim");
  game.WaitUntil("the cards to go", [] { return !NewDailypanel::single->object().IsShown(); });
  EXPECT_GT(game.Coins(), 0);
}

}  // namespace
}  // namespace vx
