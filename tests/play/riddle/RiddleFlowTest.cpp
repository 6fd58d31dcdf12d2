/*
 * Plays English fill-in levels and checks what a pass, a restart, a popup or a hurried player
 * leaves behind in the preferences, the save file, the sounds and the events. A test usually
 * starts at a level, acts through the board helpers or GameControl, lets game time run with Wait
 * and then reads the result. To jump within a running game, a test sets the playing level in
 * GameData first and then calls ResetLevel or NextLevel on GameControl.
 */
#include "core/saves/SaveClass.h"
#include "core/state/GameData.h"
#include "platform/Files.h"
#include "platform/Strings.h"
#include "play/riddle/Riddles.h"
#include "riddle/level/LevelHooks.h"
#include "riddle/level/Title.h"
#include "riddle/level/nextbtn.h"
#include "shell/popups/PanelManager.h"
#include "shell/toast/UnlockToast.h"

namespace vx::riddles {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsEmpty;

TEST(RiddleFlow, OnlyTheNewestLevelEarnsABonusATicketAndANotice) {
  // Level 15 is passed once as the highest level and once by a player who has reached 20. The flag
  // also serves as the expected number below: one bonus, ticket, notice and sound for the newest
  // level, none for a replay.
  for (const bool isNewest : {true, false}) {
    Play game = Play::AtLevel(kIceCream).With("EnglishLevel", isNewest ? kIceCream : 20);
    game.Wait(0);
    int tickets = 0;
    LevelHooks::addPictureTicket.Connect([&] { ++tickets; });
    board::Solve(game);
    game.Wait(1.5);
    EXPECT_EQ(game.prefs().GetInt("EnglishPlayingLevel"), 16);
    EXPECT_EQ(game.prefs().GetInt("EnglishLevel"), isNewest ? 16 : 20);
    EXPECT_EQ(game.prefs().GetInt("Bonus Count"), isNewest);
    EXPECT_EQ(game.prefs().GetInt("Total_RiddlesPass"), isNewest);
    EXPECT_EQ(tickets, isNewest);
    EXPECT_EQ(UnlockToast::single->pictureMode->IsShown(), isNewest);
    EXPECT_THAT(game.TakeSounds(), Contains("excellent").Times(isNewest));
    // The space before "group_0" matters: without it the ending would also match "mul_group_0=15",
    // the event of a replay.
    EXPECT_THAT(game.TakeEvents(), Contains(EndsWith(isNewest ? " group_0=15" : " mul_group_0=15")));
  }
}

TEST(RiddleFlow, OnePassMovesOnByOneLevelHoweverThePlayerHurries) {
  Play game = Play::AtLevel(kSock).WithCoins(500);
  board::Solve(game);
  game.Wait(5);
  // Drops the sounds of solving, so that the single click counted at the end can only come from
  // the next button.
  game.TakeSounds();
  GameControl& control = *GameControl::single;
  nextbtn& next = game.Find<nextbtn>();
  // The one real tap is the start of the loop. While the level changes, each round then calls the
  // handlers of the next button, the magnifier, the slots and the keys directly and ends with the
  // back key.
  for (game.Tap<nextbtn>(); control.IsChangingLevel(); game.Back()) {
    next.OnClick();
    control.OnMagnifyingGlassClick(0);
    for (const auto& slot : ValueParent::single->valueList) slot->OnPointerDown();
    for (const auto& key : KeyParent::single->keybtnList) key->OnPointerDown();
  }
  game.Wait(5);
  EXPECT_TRUE(game.Shows("Level 12"));
  // Six empty slots show that no key press slipped into the new level, and the unchanged 500 coins
  // below show that the magnifier charged nothing.
  EXPECT_EQ(board::Slots(), "______");
  EXPECT_EQ(game.prefs().GetInt("EnglishLevel"), kCandle);
  EXPECT_EQ(game.prefs().GetInt("Bonus Count"), 1);
  EXPECT_EQ(game.Coins(), 500);
  EXPECT_EQ(game.Popup(), "");
  EXPECT_THAT(game.TakeSounds(), Contains("click").Times(1));
}

TEST(RiddleFlow, TheResultWaitsForAPopupThatIsInItsWay) {
  Play game = Play::AtLevel(kSock);
  board::Solve(game);
  // Opened right after the solving, before the result has had time to appear. The back key then
  // closes the shop, and the next button must turn up after that.
  PanelManager::single->OpenShopPanel();
  game.Wait(5);
  game.Back();
  game.Tap<nextbtn>();
  WaitForLevel(game, kCandle);
}

TEST(RiddleFlow, AHalfDoneBoardComesBackAfterARestart) {
  Play game = Play::AtLevel(kIceCream).WithCoins(15);
  game.Tap("searchbtn");
  board::Type(game, "CEM");
  board::TapSlot(game, 1);
  game.Tap("Pause");
  game.Tap("BackToHome");
  const std::vector<std::string> order = KeyParent::single->keyList;
  const std::string free = board::FreeKeys();

  game.Restart();
  // The first slot holds the hint, so this tap must not empty it, even after the restart.
  board::TapSlot(game, 0);
  EXPECT_EQ(board::Slots(), "I_EM____");
  EXPECT_EQ(KeyParent::single->keyList, order);
  EXPECT_EQ(board::FreeKeys(), free);
  board::Solve(game);
  EXPECT_FALSE(files::Exists(game.DataPath("save-English15.json")));
}

TEST(RiddleFlow, AFullBoardIsJudgedOnEntryAndARecordOfAnotherAnswerIsDropped) {
  // In the first case the replacement changes nothing, so the full but wrong board returns in red.
  // In the second the record names another answer than the level's, and the board must start
  // empty.
  const struct {
    const char* storedAnswer;
    const char* slots;
    SlotColor color;
  } kCases[]{{"SOCK", "SOKC", SlotColor::Red}, {"COKS", "____", SlotColor::Normal}};
  for (const auto& [storedAnswer, slots, color] : kCases) {
    Play game = Play::AtLevel(kSock);
    board::Type(game, "SOKC");
    const std::string path = game.DataPath("save-English11.json");
    game.Restart();
    // The record is altered between the restart and the first wait, so that the level reads the
    // altered text when it starts. The quotes limit the replacement to the whole word.
    files::Write(path, strings::Replaced(*files::Read(path), "\"SOCK\"", '"' + std::string(storedAnswer) + '"'));
    game.Wait(0);
    EXPECT_EQ(board::Slots(), slots);
    EXPECT_EQ(Slot(0).colorstate, color);
  }
}

TEST(RiddleFlow, TheClockCarriesOverARestartButNotOverAPass) {
  Play game = Play::AtLevel(kSock);
  game.Wait(30);
  game.harness().Send(FocusEvent{false});
  game.Wait(0.1);
  game.Restart();
  // Together with the 30 seconds before the restart this takes the clock just beyond 40, which
  // earns "great". Ten seconds alone would have earned the better praise.
  game.Wait(10);
  board::Solve(game);
  game.Wait(1.5);
  EXPECT_THAT(game.TakeSounds(), Contains("great"));
  // Losing focus after the pass must not store the time again, or it would be added to the next
  // level.
  game.harness().Send(FocusEvent{false});
  game.Wait(0.1);
  EXPECT_FALSE(game.prefs().Has("SpendTime"));
}

TEST(RiddleFlow, TheRatePromptComesOnceOnItsLevel) {
  Play game = Play::AtLevel(kIceCream - 2).With("AlreadyRate", 0);
  game.Wait(0);
  int prompts = 0;
  // The prompt count must be 0 after level 16, 1 after the first visit to 15 and still 1 after the
  // second.
  for (const int level : {kIceCream + 1, kIceCream, kIceCream}) {
    GameData::SetPlayingLevel(level);
    GameControl::single->ResetLevel();
    WaitForLevel(game, level);
    if (game.Popup() == "RatePanel") {
      ++prompts;
      game.Tap("CloseRatePanel");
    }
    EXPECT_EQ(prompts, level == kIceCream);
  }
}

TEST(RiddleFlow, InterstitialsSpareTheFirstLevelsAndKeepTheirDistance) {
  Play game = Play::AtLevel(6).WithAdverts();
  // Asks for an advert and reports whether one came. It closes the advert again, so that the next
  // call does not find the old one.
  const auto shown = [&] {
    GameControl::single->ShowInterAd();
    game.Wait(1);
    const bool isShown = game.CanTap("CloseAdvert");
    if (isShown) game.Tap("CloseAdvert");
    return isShown;
  };
  game.Wait(2);
  EXPECT_FALSE(shown());
  GameData::SetLevel(7);
  EXPECT_TRUE(shown());
  EXPECT_THAT(game.TakeEvents(), Contains("AdsSource FullAds=LevelPass"));
  // Counted from the request that showed an advert, the next one comes after about 21 seconds and
  // is refused; the one after about 34 seconds is granted.
  game.Wait(20);
  EXPECT_FALSE(shown());
  game.Wait(12);
  EXPECT_TRUE(shown());
}

TEST(RiddleFlow, TheLastLevelLeadsHomeAndThenToAPromise) {
  Play game = Play::AtLevel(kSock);
  game.Wait(0);
  // One past the last level is where the playing level stands once the last level has been passed.
  GameData::SetPlayingLevel(GameData::GetLevelCount() + 1);
  GameControl::single->NextLevel();
  game.WaitForScene("Start");
  game.Restart();
  EXPECT_TRUE(game.Shows("coming soon"));
  EXPECT_FALSE(game.CanTap("searchbtn"));
  game.Back();
  game.Tap("BackToHome");
  game.WaitForScene("Start");
}

TEST(RiddleFlow, EveryEnglishRiddleCanBeSolvedByTapsAndFitsTheScreen) {
  Play game = Play::AtLevel(2).WithTheme(1).With("EnglishLevel", 1000);
  game.Wait(0);
  for (int level = 1; level <= GameData::GetLevelCount(); ++level) {
    if (GameData::GetValue(level)->form() != LevelRecord::kFillIn) continue;
    SCOPED_TRACE(level);
    GameData::SetPlayingLevel(level);
    GameControl::single->ResetLevel();
    game.Wait(2);
    EXPECT_THAT(game.LayoutFaults(), IsEmpty());
    board::Solve(game);
    // The playing level moves on with the pass itself, before the next button is tapped. A level
    // that does not pass ends the test here.
    ASSERT_EQ(GameData::playingLevel(), level + 1);
  }
}

TEST(RiddleFlow, TheFullestScreenAndItsPopupsFitEveryShape) {
  for (const ScreenSize screen : {ScreenSize{1080, 1920}, {1080, 2340}, {1440, 1920}}) {
    for (const int theme : {0, 1}) {
      Play game = Play::AtLevel(kSock).WithTheme(theme).WithScreen(screen).WithAdverts().With("SkipNumbers", 12);
      game.Wait(0);
      // Released before the board is filled with a question, keys and an answer that are not those
      // of the level.
      SaveClass::ReleaseSaveObject();
      // The text grows by 16 characters a round and stops at 144, the first length that is not
      // below 130.
      std::string question;
      while (question.size() < 130) question += "Many wide words ";
      GameControl::single->questionText->InitQuestionNTip(question);
      KeyParent::single->Init("ROLLERCOASTERWXYZMNPQ");
      ValueParent::single->Init("ROLLER COASTER");
      Title::_instance->UpdateTitle(1234);
      board::Type(game, "RO");
      game.Wait(1.5);
      EXPECT_THAT(game.LayoutFaults(), IsEmpty());
      for (const auto& [open, close] : {std::pair{"Pause", "ClosePanel"}, {"SkipItem", "Close"}}) {
        game.Tap(open);
        game.Wait(0.5);
        EXPECT_THAT(game.LayoutFaults(), IsEmpty()) << open;
        game.Tap(close);
      }
    }
  }
}

TEST(RiddleFlow, TheTestPanelJumpsCheatsAndPlaysByItself) {
  EXPECT_FALSE(Play::AtLevel(kSock).CanTap("OpenTestPanel"));
  Play game = Play::AtLevel(5).InTestMode();
  game.Tap("OpenTestPanel");
  game.Tap("LevelInput");
  game.harness().Type("12");
  game.Tap("SkipToLevel");
  WaitForLevel(game, kCandle);

  // In test mode the space key passes the level, so 12 is left before its celebration has run.
  game.harness().Send(KeyEvent{Key::Space});
  WaitForLevel(game, kOnion);
  game.Wait(3);
  EXPECT_EQ(game.Popup(), "") << "the celebration of the level that was left";

  game.Tap("OpenTestPanel");
  game.Tap("Test");
  // The panel plays from level 13 on by itself, so reaching 16 takes three passes.
  game.WaitUntil("three more levels", [] { return GameData::playingLevel() == kIceCream + 1; });
}

}  // namespace
}  // namespace vx::riddles
