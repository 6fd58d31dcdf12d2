/*
 * Plays the levels where the answer is picked from options, and checks the grade, the result panel
 * and the stored progress. Wrong picks lower the grade until the third fails the level, which
 * still leads on to the next one. Further tests cover taps during the entrance of the options, the
 * splitting of answers into tiles in other scripts, and the layout of unusually long content.
 */
#include <gmock/gmock.h>

#include "platform/Strings.h"
#include "riddle/board/Letter.h"
#include "riddle/choice/SpecialTriviaCtrl.h"
#include "riddle/result/SuccessPanel.h"
#include "support/MainSequence.h"

namespace vx {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr int kCandles = 4;
// Wrong options of that level, in the order they are tapped; its right answer is Five.
const std::vector<std::string> kWrong{"Three", "Two", "Seven"};

TEST(ChoiceLevel, WrongChoicesLowerTheGradeAndTheThirdFailsTheLevel) {
  struct Case {
    int wrong;
    const char* title;
    int voices;
    int bonus;
  };
  // The title steps down once per wrong option. Three of them fail the level, which then has no
  // voice and no bonus.
  for (const Case& each : {Case{0, "Excellent", 1, 1}, {1, "Great", 1, 1}, {2, "Good", 1, 1}, {3, "FAILED", 0, 0}}) {
    SCOPED_TRACE(each.title);
    Play game = Play::AtLevel(kCandles);
    for (int i = 0; i < each.wrong; ++i) {
      // The second tap on a spent option must not count.
      game.TapText(kWrong[i]);
      game.TapText(kWrong[i]);
    }
    // After three wrong options this tap comes too late and must not turn the failure into a win.
    game.TapText("Five");
    game.WaitForPopup("SuccessPanel");
    game.Wait(1);

    EXPECT_TRUE(game.Shows(each.title));
    const auto sounds = game.TakeSounds();
    // Two fail sounds go with each wrong option, but the grade moves by one: Three tapped twice
    // still gives Great, not Good.
    EXPECT_THAT(sounds, Contains("fail").Times(2 * each.wrong));
    // The case is ignored because the voice's sound is named in small letters, such as excellent
    // for the title Excellent.
    EXPECT_THAT(sounds, Contains(testing::StrCaseEq(each.title)).Times(each.voices));
    EXPECT_EQ(game.prefs().GetInt("Bonus Count"), each.bonus);
    EXPECT_EQ(game.prefs().GetInt("Total_RiddlesPass"), 0);
    sequence::GoOn(game);
    sequence::WaitForLevel(game, kCandles + 1);
    EXPECT_EQ(game.prefs().GetInt("EnglishLevel"), kCandles + 1);
  }
}

TEST(ChoiceLevel, AReplayEarnsNothing) {
  // The player has already reached level 9, so level 4 is a replay. Just the level being played
  // moves on, to 5, while the highest stays at 9.
  Play game = Play::AtLevel(kCandles).With("EnglishLevel", 9);
  game.TapText("Five");
  game.WaitForPopup("SuccessPanel");
  EXPECT_FALSE(SuccessPanel::single->hasReward);
  EXPECT_THAT(game.TakeSounds(), Not(Contains("excellent")));
  EXPECT_EQ(game.prefs().GetInt("Bonus Count"), 0);
  EXPECT_EQ(game.prefs().GetInt("EnglishLevel"), 9);
  EXPECT_EQ(game.prefs().GetInt("EnglishPlayingLevel"), kCandles + 1);
}

TEST(ChoiceLevel, TapsCountOnceTheThirdOptionStandsAndAQuickWinStopsTheFourth) {
  // Starts one level earlier, so that the options make their entrance through the normal change of
  // level.
  Play game = Play::AtLevel(kCandles - 1);
  sequence::Solve(game);
  sequence::GoOn(game);
  const SpecialTriviaCtrl& level = *SpecialTriviaCtrl::single;
  game.WaitUntil("the options", [&] { return level.object().IsShown(); });
  // Sends the tap to the option's place at once, whether or not it takes taps yet. That is needed
  // to tap during the entrance.
  const auto tap = [&](const OptionButton& option) {
    game.harness().Tap(game.harness().game.stage.viewport.CanvasToScreen(option.object().CanvasPosition()));
  };
  const auto& buttons = level.OptionsList->buttons;
  game.Wait(0.2);
  tap(*buttons[0]);
  // The first option may be in view by now, but a tap on it counts neither as a win nor as a
  // mistake.
  EXPECT_FALSE(level.isWin || level.wrongCount > 0);

  game.WaitUntil("the third option", [&] { return level.isStart; });
  for (const auto& button : buttons) {
    if (level.isOptionRight(*button)) tap(*button);
  }
  game.Wait(1);
  for (const auto& button : buttons) {
    const bool isRight = level.isOptionRight(*button);
    // A second after the win just the right option stands. The fourth, whose entrance was still to
    // come, must not appear late.
    EXPECT_EQ(button->object().scale.x, isRight ? 1 : 0) << button->option;
    EXPECT_EQ(button->optionBtn->sprite.Name(), isRight ? "ui/slab/green" : "ui/slab/blue");
  }
}

TEST(ChoiceLevel, ThePanelGivesEachMarkTheTileOfItsLetter) {
  struct Case {
    const char* language;
    int level;
    const char* answer;
    std::vector<std::string> tiles;
  };
  // Marks share the tile of their base letter: the Thai word has three tiles, and the Arabic
  // letter with two marks is one. The space between the Arabic words gets no tile.
  const Case cases[]{
      {"Thai", 11, "น้ำใจ", {"น้ำ", "ใ", "จ"}},
      {"Hindi", 10, "जापान", {"जा", "पा", "न"}},
      {"Arabic", 9, "بيت الشِّعر", {"ب", "ي", "ت", "ا", "ل", "شِّ", "ع", "ر"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.language);
    const std::string language = each.language;
    // Progress is stored per language, so both the highest and the current level are set under
    // that language's own names.
    Play game = Play::AtLevel(1)
                    .With("Language", language)
                    .With(language + "Level", each.level)
                    .With(language + "PlayingLevel", each.level);
    game.TapText(each.answer);
    game.WaitForPopup("SuccessPanel");
    game.Wait(1.5);
    std::vector<std::string> tiles;
    for (const Letter* letter : game.harness().game.stage.root().GetAll<Letter>()) {
      // The search covers the whole stage, so letters that are not in view are left out.
      if (letter->object().IsShown()) tiles.push_back(letter->keyText->text);
    }
    EXPECT_EQ(tiles, each.tiles);
    for (const std::string& tile : tiles) EXPECT_FALSE(strings::IsCombiningMark(tile)) << tile;
  }
}

TEST(LevelForms, KeepToTheLookOnEveryScreen) {
  constexpr int kLongOptions = 30;
  constexpr int kSentence = 8;
  for (const int theme : {0, 1}) {
    for (const ScreenSize screen : {ScreenSize{1080, 1920}, {1080, 2340}, {1440, 1920}}) {
      for (const int level : {kLongOptions, kSentence}) {
        Play game = Play::AtLevel(level).WithTheme(theme).WithScreen(screen);
        // The sentence level is checked with its words placed, since an empty line would say
        // nothing about how they fit.
        if (level == kSentence) sequence::TapWords(game, "SLEEP EARLY BIRD GETS WORM");
        game.Wait(0.5);
        EXPECT_THAT(game.LayoutFaults(), IsEmpty()) << level << " at " << screen.width << "x" << screen.height;
      }
    }
  }
}

}  // namespace
}  // namespace vx
