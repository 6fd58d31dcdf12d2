/*
 * Plays the boards of the picture, phrase and emoji modes from the home scene to their results.
 * What the modes share runs as parameterised tests over a Mode, which supplies the scene, the
 * button and the names of preference keys and save files. Tests of a single mode follow, for
 * skips, guides, side words and layout. Many go through a restart, because a board is saved while
 * it is played and has to come back as it was. Several rely on the answers of certain levels, so a
 * change in the order of the levels reaches them too.
 */
#include <nlohmann/json.hpp>

#include <limits>

#include "core/levels/TextJiami.h"
#include "engagement/missions/MissionControl.h"
#include "modes/emoji/EmojiControl.h"
#include "modes/picture/PhraseGuide.h"
#include "platform/Files.h"
#include "platform/Strings.h"
#include "play/modes/Modes.h"
#include "riddle/board/BoardLayout.h"
#include "support/AssetsCopy.h"

namespace vx::modes {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The phrase level whose answer starts with BIG and goes on with a D.
constexpr int kBigDeal = 3;
// The emoji level that asks for HOT DOG in English.
constexpr int kHotDog = 2;

// Hands the test its mode by reference; the parameter outlives the test that uses it.
class EachMode : public testing::TestWithParam<Mode> {
 protected:
  const Mode& mode = GetParam();
};
// The test names come from PrintTo, which joins scene and language, as in "PictureEnglish". Names
// have to be unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(Modes, EachMode, testing::Values(kPicture, kPhrase, kEmoji),
                         testing::PrintToStringParamName());

TEST_P(EachMode, IsPlayedWithHintsAWrongAnswerAndARestartOfTheGame) {
  Play game = Before(mode, 3).WithCoins(100);
  Enter(game, mode);
  EXPECT_EQ(game.Scene(), mode.scene);
  game.Tap("searchbtn");
  board::FillWrongly(game);
  // A full row of wrong letters does not end the level, so the play can go on.
  EXPECT_FALSE(Live().IsDecided());
  game.Tap("deletebtn");
  board::Type(game, ValueParent::single->answer_true.back());
  const int coins = game.Coins();
  EXPECT_EQ(coins, 100 - PriceOf(Booster::Reveal) - PriceOf(Booster::Remove));
  // The board now holds a revealed letter, a typed one and fewer keys, so the comparison after the
  // restart covers all three.
  const std::string slots = board::Slots();
  const std::string keys = board::FreeKeys();

  game.Restart();
  Enter(game, mode);
  EXPECT_EQ(board::Slots(), slots);
  EXPECT_EQ(board::FreeKeys(), keys);
  game.Tap("deletebtn");
  EXPECT_EQ(game.Coins(), coins) << "the letters are removed once a level";

  // Set after the restart and before the last hint, so the missions count only what follows: one
  // booster and one solved level.
  std::vector<Mission>& missions = *MissionControl::mission_list;
  missions = {{.type = "Boost"}, {.type = "LevelPass"}, {.type = "Excellent"}};
  game.Tap("searchbtn");
  board::Solve(game);
  // A solved level gives up its save file at once, before the player moves on.
  EXPECT_FALSE(files::Exists(game.DataPath(mode.SaveFile(3))));
  MoveOn(game);
  WaitForBoard(game);
  EXPECT_TRUE(game.Shows("Level 4"));
  EXPECT_EQ(game.prefs().GetInt(mode.LevelKey()), 4);
  EXPECT_EQ(game.prefs().GetInt("Bonus Count"), 1);

  for (const Mission& mission : missions) {
    // The comparison yields 1 or 0. "Boost" and "Excellent" stand at 1 in all three modes,
    // "LevelPass" only in the emoji mode.
    EXPECT_EQ(mission.now_progress, mission.type != "LevelPass" || mode.scene == "Emoji") << mission.type;
  }

  std::vector<std::string> reports = game.TakeEvents();
  std::erase_if(reports, [](const std::string& event) { return event.find("ModeLevel") == std::string::npos; });
  const std::string event = mode.scene + "ModeLevel ";
  // The order counts, and the start is reported once although the level is entered twice. The
  // phrase mode reports none of these.
  std::vector<std::string> expected{event + "Passed_0=Start", event + "Wrong_0=3", event + "Passed_0=3"};
  if (mode.scene == "Phrase") expected.clear();
  EXPECT_EQ(reports, expected);
}

TEST_P(EachMode, DropsASavedBoardWithAnotherNumberOfKeys) {
  Play game = Before(mode, 3);
  Enter(game, mode);
  const std::string keys = board::FreeKeys();
  board::Type(game, ValueParent::single->answer_true[0]);
  const std::string file = game.DataPath(mode.SaveFile(3));
  game.Restart();
  auto record = nlohmann::json::parse(*files::Read(file));
  // Both lists grow together, so the record agrees with itself and differs only from the level.
  record["keys"] = record["keys"].get<std::string>() + "Q";
  record["keys_active"].push_back(0);
  files::Write(file, record.dump());

  Enter(game, mode);
  // These are the keys from before the typed letter: the whole record is dropped, not just the
  // surplus key.
  EXPECT_EQ(board::FreeKeys(), keys);
  board::Solve(game);
  EXPECT_TRUE(Live().IsDecided());
}

TEST_P(EachMode, RestartsFromThePausePanel) {
  Play game = Before(mode, 3).WithCoins(100);
  Enter(game, mode);
  const std::string keys = board::FreeKeys();
  game.Tap("searchbtn");
  game.Wait(5);
  game.Tap("Pause");
  game.Tap("ResumeLevel");
  WaitForBoard(game);
  EXPECT_EQ(board::FreeKeys(), keys);
  // WaitForBoard itself lets a second pass, so the limit cannot be zero. Without a reset the five
  // seconds waited above would show here.
  EXPECT_LT(Live().usedTime, 2);
  game.Tap("Pause");
  game.Tap("BackToHome");
  game.WaitForScene("Start");
}

TEST_P(EachMode, ShowsItsAdvertsUnderItsOwnName) {
  Play game = Before(mode, 3).WithAdverts();
  Enter(game, mode);
  WatchAdvert(game, "OnClick");
  EXPECT_EQ(game.Coins(), 15);
  board::Solve(game);
  game.Tap("CloseAdvert");
  const std::vector<std::string> events = game.TakeEvents();
  EXPECT_THAT(events, Contains("AdsSource VideoAds=Playing_" + mode.scene));
  // The picture and emoji modes add "Mode" to their scene name, as in "PictureMode", and the
  // phrase mode reports its bare name.
  EXPECT_THAT(events, Contains("AdsSource FullAds=" + mode.scene + (mode.scene == "Phrase" ? "" : "Mode")));
}

TEST_P(EachMode, KeepsToTheLookInBothThemesAndEveryShape) {
  for (const int theme : {0, 1}) {
    for (const ScreenSize screen : {ScreenSize{1080, 1920}, {1080, 2340}, {1440, 1920}}) {
      Play game = Before(mode, 6).WithTheme(theme).WithScreen(screen).WithCoins(100).WithAdverts({"rewarded"});
      EXPECT_THAT(game.LayoutFaults(), IsEmpty());
      Enter(game, mode);
      // With one letter typed, filled and empty slots are on the screen together.
      board::Type(game, ValueParent::single->answer_true[0]);
      if (mode.scene == "Emoji") game.Tap("LeftPicItem");
      game.Wait(0.5);
      EXPECT_THAT(game.LayoutFaults(), IsEmpty()) << theme << " " << screen.width << "x" << screen.height;
      game.Tap("Picture");
      EXPECT_THAT(game.LayoutFaults(), IsEmpty())
          << "enlarged, " << theme << " " << screen.width << "x" << screen.height;
      game.Tap("CloseShower");
    }
  }
}

/// The lowest and the highest canvas height that some objects reach.
struct Band {
  // The limits start out crossed, so the first object added sets both of them.
  float bottom = std::numeric_limits<float>::max();
  float top = std::numeric_limits<float>::lowest();

  void Add(const Object& object) {
    // Measured on the canvas, so that objects under different parents can be compared.
    const Rect bounds = object.CanvasPose().Bounds(object.LocalRect());
    bottom = std::min(bottom, bounds.min.y);
    top = std::max(top, bounds.max.y);
  }
};

TEST(PictureMode, ATwoLineAnswerOverThreeRowsOfKeysLeavesAGapUnderEachBand) {
  // WATERMELON JUICE and ONCE IN A BLUE MOON: two lines of slots over three rows of keys.
  for (const auto& [mode, level] : {std::pair{kPicture, 53}, {kPhrase, 39}}) {
    for (const int theme : {0, 1}) {
      for (const ScreenSize screen : {ScreenSize{1080, 1920}, {1080, 2340}, {1440, 1920}}) {
        SCOPED_TRACE(fmt::format("{} {}, theme {}, {}x{}", mode.scene, level, theme, screen.width, screen.height));
        Play game = Before(mode, level).WithTheme(theme).WithScreen(screen);
        Enter(game, mode);
        // This and the check for two lines guard the choice of levels: with a shorter answer the
        // gaps would hold without proving anything.
        ASSERT_EQ(KeyRows(KeyParent::single->count()), 3);
        Band slots, keys, boosters;
        for (const Ref<Valuebtn>& slot : ValueParent::single->valueList) slots.Add(slot->object());
        ASSERT_GT(slots.top - slots.bottom, 200) << "two lines";
        const KeyParent& keyboard = *KeyParent::single;
        for (int key = 0; key < keyboard.count(); ++key) keys.Add(keyboard.keybtnList[key]->object());
        for (const char* name : {"searchbtn", "deletebtn", "SkipItem"}) boosters.Add(*Live().BtnsTrans->Find(name));
        Band clear;
        clear.Add(*Live().BtnsTrans->Find("Reset"));

        // From top to bottom come the clear button, the slots, the keys and the boosters. Each gap
        // is the bottom of the upper band minus the top of the lower, so an overlap turns negative
        // and fails.
        EXPECT_GT(clear.bottom - slots.top, 15);
        EXPECT_GT(slots.bottom - keys.top, 40);
        EXPECT_GT(keys.bottom - boosters.top, 40);
      }
    }
  }
}

// A suite of its own, so that the further emoji languages are played through here without
// repeating the EachMode tests for them.
class EachStock : public EachMode {};
INSTANTIATE_TEST_SUITE_P(Modes, EachStock,
                         testing::Values(kPicture, kPhrase, kEmoji, Mode{"Emoji", "EmojiEntance", "Emoji", "German"},
                                         Mode{"Emoji", "EmojiEntance", "Emoji", "Spanish"},
                                         Mode{"Emoji", "EmojiEntance", "Emoji", "Portuguese"}),
                         testing::PrintToStringParamName());

TEST_P(EachStock, IsSolvedByTapsAndEndsAtHome) {
  Play game = Before(mode, 1);
  Enter(game, mode);
  const int count = Live().LevelCount();
  for (int level = 1; level <= count; ++level) {
    WaitForBoard(game);
    ASSERT_EQ(Live().level, level);
    while (PhraseGuide::single && PhraseGuide::single->guidemask->IsShown()) game.harness().Tap({20, 900});
    EXPECT_TRUE(Live().PicsTrans->Find("Picture")->Get<Image>()->sprite) << level;
    board::Solve(game);
    ASSERT_TRUE(Live().IsDecided()) << level;
    // Levels in between move on by a direct call, past the result panel. The last one goes through
    // the real button, since leaving for home is what is checked next.
    level < count ? Live().NextLevel() : MoveOn(game);
  }
  game.WaitForScene("Start");
  game.WaitForIntro();
  // With all levels solved the entry must keep the player at home.
  game.Tap(mode.button);
  game.Wait(2);
  EXPECT_EQ(game.Scene(), "Start");
}

TEST(PictureMode, ASkipCostsCoinsAndEarnsNothing) {
  // A skip costs 50, which leaves 10 of the 60 coins; the two owned skips stay untouched.
  Play game = Before(kPicture, 3).WithCoins(60).With("SkipNumbers", 2);
  Enter(game, kPicture);
  EXPECT_TRUE(game.Find<SkipItem>().coin->IsShown()) << "owned skips are of no use here";
  board::FillWrongly(game);
  game.Tap("SkipItem");
  game.Tap("CheckTrue");
  MoveOn(game);
  WaitForBoard(game);
  EXPECT_EQ(Live().level, 4);
  EXPECT_EQ(game.Coins(), 10);
  EXPECT_EQ(game.prefs().GetInt("SkipNumbers"), 2);
  EXPECT_EQ(game.prefs().GetInt("Bonus Count"), 0);
}

TEST(PictureMode, TheFirstLevelKeepsItsKeysAndItsPictureEnlarges) {
  Play game = Before(kPicture, 1);
  Enter(game, kPicture);
  EXPECT_EQ(strings::Join(KeyParent::single->keyList), Live().key);
  // The keys appear in their stored order here, so that order must not spell out the answer.
  EXPECT_THAT(Live().key, Not(HasSubstr(Live().answer)));
  // Both the enlarged picture's own surface and its close button have to lead back to the board.
  for (const char* closer : {"Shower", "CloseShower"}) {
    game.Tap("Picture");
    EXPECT_FALSE(game.CanTap("Pause"));
    game.Tap(closer);
    EXPECT_TRUE(game.CanTap("Pause")) << closer;
  }
}

TEST(PictureMode, LeavesATrailOfItsBoardInTheLog) {
  // Only a rewarded advert is loaded, so the full-screen one after the level has to log that it is
  // missing.
  Play game = Before(kPicture, 3).WithCoins(100).WithAdverts({"rewarded"});
  Enter(game, kPicture);
  board::FillWrongly(game);
  game.Tap("searchbtn");
  game.Tap("deletebtn");
  board::Solve(game);
  game.WaitUntil("the next button", [&] { return game.CanTap("NextLevel"); });
  for (const char* step : {"RandomKey ", "PicAnswer ", "take out ", "TakeOut ", "Clear Fake: ", "#Save Game#",
                           "# Show FullAds #", "## FullAds not loaded ##"}) {
    EXPECT_GT(game.log().Count(step), 0) << step;
  }
}

TEST(EmojiMode, StaysPlayableWithoutItsPicture) {
  Play game = Before(kEmoji, kHotDog);
  Enter(game, kEmoji);
  EmojiControl::single->emoji->SetPictrure("missing");
  // The tap lands where the picture would be and must do no harm without one.
  game.harness().Tap({540, 430});
  board::Solve(game);
  EXPECT_TRUE(Live().IsDecided());
}

TEST(EmojiMode, ALevelWithoutLettersTakesNoPaidHintAndCanBeLeft) {
  // The level is edited in a copy, which leaves the shared assets alone. Declared before the game,
  // the copy also outlives it.
  const AssetsCopy assets("Emoji");
  const std::string levels = assets.Path("Emoji/English.txt");
  const std::string xml = TextJiami::Decrypt(*files::Read(levels)).value();
  // If the word were not found, the replacement would change nothing and the test would run on an
  // ordinary level.
  ASSERT_THAT(xml, HasSubstr("<Word>HOT DOG</Word>"));
  files::Write(levels, TextJiami::Encrypt(strings::Replaced(xml, "<Word>HOT DOG</Word>", "<Word></Word>")));

  Play game = Before(kEmoji, kHotDog).WithCoins(100).WithAssets(assets.Path());
  Enter(game, kEmoji);
  game.Tap("searchbtn");
  game.Wait(1);
  EXPECT_EQ(game.Coins(), 100);
  game.Tap("Pause");
  game.Tap("BackToHome");
  game.WaitForScene("Start");
}

TEST(PhraseMode, AWordTypedRightLocksItself) {
  Play game = Before(kPhrase, kBigDeal);
  Enter(game, kPhrase);
  // BIG is complete and survives the Reset, while the single D of the second word is cleared. The
  // restart between shows that the lock also holds on a restored board.
  board::Type(game, "BIGD");
  game.Restart();
  Enter(game, kPhrase);
  game.Tap("Reset");
  EXPECT_EQ(board::Slots(), "BIG____");
}

TEST(PhraseMode, TheGuideExplainsTheFirstTwoLevels) {
  Play game = Before(kPhrase, 1).WithTheme(1);
  Enter(game, kPhrase);
  const PhraseGuide& guide = *PhraseGuide::single;
  EXPECT_TRUE(game.Shows("In this mode"));

  // A finger that stays down and moves takes one step only.
  game.harness().Drag({200, 1300}, {800, 1300});
  EXPECT_THAT(guide.tips->tipsText->text, HasSubstr("<color=#f9e800>back</color>wards"));
  // The guide moves the picture under its mask to show it above the dimmed board, and has to give
  // it back later.
  EXPECT_TRUE(guide.picture->IsUnder(*guide.guidemask));
  game.harness().Tap({540, 480});
  EXPECT_EQ(game.prefs().GetInt("PhraseGuide_Level1"), 1);
  EXPECT_TRUE(game.CanTap("Pause"));
  // The touches that led through the guide must not have typed anything on the board below.
  EXPECT_EQ(board::Slots(), "________");

  board::Type(game, "COMEBACK");
  MoveOn(game);
  WaitForBoard(game);
  EXPECT_TRUE(game.Shows(R"(This is a "P" in the "G", and...)"));
  game.Back();
  board::Type(game, "PINGPONG");
  MoveOn(game);
  WaitForBoard(game);
  EXPECT_FALSE(guide.object().IsShown());
  // The guide is hidden by now, so a picture still under its mask would be hidden with it.
  EXPECT_TRUE(guide.picture->IsShown());
}

TEST(EmojiMode, ASideWordIsBoughtOnceAndKeptForItsLevel) {
  // A side word costs 25. The first leaves 24 of the 49 coins, one too few for the second, which
  // opens the shop instead.
  Play game = Before(kEmoji, kHotDog).WithCoins(49);
  Enter(game, kEmoji);
  EXPECT_FALSE(game.CanTap("SkipItem"));
  game.Tap("RightPicItem");
  game.Restart();
  Enter(game, kEmoji);
  EXPECT_TRUE(game.Shows("DOG"));
  // Tapping a word already bought neither charges again nor opens the shop.
  game.Tap("RightPicItem");
  EXPECT_EQ(game.Popup(), "");
  game.Tap("LeftPicItem");
  EXPECT_EQ(game.Popup(), "ShoppingPanel");
  EXPECT_EQ(game.Coins(), 24);
  EXPECT_FALSE(game.Shows("HOT"));

  const float usedTime = Live().usedTime;
  game.Wait(3);
  EXPECT_NEAR(Live().usedTime, usedTime + 3, 1) << "the clock runs on under the shop";
  game.Back();
  board::Solve(game);
  MoveOn(game);
  WaitForBoard(game);
  EXPECT_FALSE(EmojiControl::single->emoji->right->object().IsShown());
  EXPECT_EQ(game.Find<RightPicItem>().button->color, kWhite);
}

TEST(EmojiMode, FitsItsPicture) {
  // Both wide pictures shrink to 0.8 of their size, 1200 to 960 and 725 to 580, and keep their
  // proportions. The one 300 wide stays as it is.
  EXPECT_EQ(EmojiPicture::ShownSize({1200, 300}), Vec2(960, 240));
  EXPECT_EQ(EmojiPicture::ShownSize({725, 200}), Vec2(580, 160));
  EXPECT_EQ(EmojiPicture::ShownSize({300, 200}), Vec2(300, 200));
}

TEST(RebusTestPanel, LeavesASolvedLevelToItsResult) {
  Play game = Before(kPhrase, 3).InTestMode();
  Enter(game, kPhrase);
  board::Solve(game);
  game.Tap("OpenTestPanel");
  // Starting the level anew here would discard the solved board while its result is still on the
  // way.
  game.Tap("InitGame");
  game.WaitForPopup("SuccessPanel");
  EXPECT_TRUE(Live().IsDecided());
}

}  // namespace
}  // namespace vx::modes
