/*
 * Runs the same play-throughs once for each language the game lists and looks for layout faults on
 * the screens they reach. Speaking stores the language and its level before the game starts, Check
 * measures the current screen, and Visit opens a popup, checks it and closes it again. Popups have
 * to be closed in the order they were opened, since the next button is tapped on whatever lies
 * beneath. Where a mode's button is not offered, some tests end early.
 */
#include <gmock/gmock.h>

#include "analytics/experiments/Experiments.h"
#include "core/state/GameData.h"
#include "engagement/missions/ActivityBtn.h"
#include "modes/daily/missions/DailyMissionEnter.h"
#include "play/engagement/SignIns.h"
#include "play/quiz/Quiz.h"
#include "shell/popups/PanelManager.h"
#include "support/MainSequence.h"

namespace vx {
namespace {

class EveryLanguage : public testing::TestWithParam<std::string> {
 protected:
  // Progress is stored under keys that begin with the language's name: for German and 12 this
  // writes GermanLevel and GermanPlayingLevel. Setting the language alone would leave the player
  // without the level the test asks for.
  static Play Speaking(Play game, int level) {
    return std::move(game)
        .With("Language", GetParam())
        .With(GetParam() + "Level", level)
        .With(GetParam() + "PlayingLevel", level);
  }

  // The second of waiting lets opening movements finish, so that the layout is measured at rest.
  static void Check(Play& game, const char* screen) {
    game.Wait(1);
    EXPECT_THAT(game.LayoutFaults(), testing::IsEmpty()) << screen;
  }

  static void Visit(Play& game, const char* button) {
    game.Tap(button);
    Check(game, button);
    // A button that opened nothing would otherwise pass, because the scene behind it has no faults
    // either.
    EXPECT_NE(game.Popup(), "") << button;
    game.Back();
  }
};

TEST_P(EveryLanguage, IsPickedByAFirstRunWhichPlaysTheTutorial) {
  // Only the device's language is given, not the stored one, so the preference read below must
  // have been chosen by the game itself.
  Play game = Play::NewInstall().WithSystemLanguage(GetParam());
  game.WaitForIntro();
  EXPECT_EQ(game.prefs().GetString("Language"), GetParam());
  Check(game, "first chest");
  game.Tap("OnClaimBtnClick");
  game.Wait(6);
  game.Tap("LoadGame");
  sequence::WaitForLevel(game, 1);
  Check(game, "tutorial");
  sequence::Solve(game);
  sequence::GoOn(game);
  sequence::WaitForLevel(game, 2);
  // The step reads -1 once the tutorial is over, which must be so by the time level 2 is up.
  EXPECT_EQ(game.prefs().GetInt("Tutorial Step"), -1);
}

TEST_P(EveryLanguage, FitsTheHomeSceneAndItsPopups) {
  Play game = Speaking(Play::NewInstall().With("FirstTime", 1).WithCoins(0).WithAdverts(), 1);
  game.WaitForPopup("ThemeChange");
  Check(game, "theme offer");
  game.Back();
  Visit(game, "OnSettingBtnClick");
  Visit(game, "OpenShopPanel");
}

TEST_P(EveryLanguage, FitsTheRarerPopupsAtHome) {
  Play game = Speaking(Play::AtHome().InTestMode().WithCoins(50), 12);
  for (const char* entry : {"NoConnect", "QuizFinish", "TicketPanel"}) {
    signins::OpenForTester(game, entry);
    Check(game, entry);
    game.Back();
    // The next entry is opened only after the last popup has gone, so that no two of them overlap.
    game.WaitForPopup("");
  }
  game.Find<PanelManager>().OpenAdfree();
  Check(game, "remove-ads offer");
  game.Back();
  game.WaitForPopup("");
  game.Tap("OnSettingBtnClick");
  Visit(game, "OpenLanguage");
  Visit(game, "OpenThemePanel");
  // Visit has already closed the theme panel, so this closes the settings. The next press finds no
  // popup open and brings up the quit prompt.
  game.Back();
  game.WaitForPopup("");
  game.Back();
  Check(game, "quit");
  EXPECT_EQ(game.Popup(), "QuitPanel");
}

TEST_P(EveryLanguage, FitsThePopupsOfALevel) {
  Play game = Speaking(
      Play::AtLevel(5).WithCoins(200).With("Bonus Count", 9).With(TestRank.key, 1).WithAdverts({"rewarded"}), 5);
  // Tapped only where it is on offer; otherwise the test goes straight on to the pause popup.
  if (game.CanTap("OnClick")) {
    game.Tap("OnClick");
    game.WaitUntil("the advert", [&] { return game.CanTap("CloseAdvert"); });
    Check(game, "rewarded advert");
    game.Tap("CloseAdvert");
    game.Wait(1);
  }
  game.Back();
  Check(game, "pause");
  game.Back();
  game.WaitForPopup("");
  if (game.CanTap("SkipItem")) {
    game.Tap("SkipItem");
    Check(game, "skip");
    game.Back();
    game.WaitForPopup("");
  }
  sequence::Solve(game);
  game.WaitForPopup("SuccessPanel");
  // Together with the second inside Check, this gives the panel 3.5 s to bring in its chest and
  // ranking.
  game.Wait(2.5);
  Check(game, "level complete with its chest and ranking");
}

TEST_P(EveryLanguage, FitsTheSignInPanels) {
  Play game = Speaking(Play::AtHome().InTestMode().WithAdverts(), 10);
  for (const char* entry : {"SignInWeek", "SignInBoxes", "SignInWheel", "LuckyWheel", "SignInCards"}) {
    signins::OpenForTester(game, entry);
    // Where this button is there, the panel is measured in the state that follows the tap.
    if (game.CanTap("choujiangbtn")) game.Tap("choujiangbtn");
    Check(game, entry);
    game.Back();
  }
}

TEST_P(EveryLanguage, FitsTheModesButtonsAndTheCalendar) {
  Play game = Speaking(daily::Player(), 12);
  Check(game, "home");
  // Languages without the daily challenge have had their home scene checked and are done.
  if (!game.CanTap("ChallengeBtn")) return;
  daily::OpenCalendar(game);
  Check(game, "calendar");
}

TEST_P(EveryLanguage, FitsTheRatePromptAndTheMissions) {
  Play game = Speaking(Play::AtLevel(5), 5)
                  .With("AlreadyRate", 0)
                  .WithSettings(R"({"store_url": "https://store.example/apps", "package_id": "a.b"})");
  game.WaitForPopup("RatePanel");
  Check(game, "rate prompt");
  game.Back();
  game.Tap<ActivityBtn>();
  game.WaitForPopup("MissionPanel");
  Check(game, "missions");
}

TEST_P(EveryLanguage, FitsTheQuizMissions) {
  // These two are named outright instead of asking CanTap, so a quiz button missing in another
  // language is not quietly passed over.
  if (GetParam() == "Danish" || GetParam() == "Finnish") return;
  Play game = Speaking(daily::Player().With("DailyQuizTest", 1), 12);
  game.Tap("DailyQuizBtn");
  quiz::WaitForQuestion(game);
  game.Tap<DailyMissionEnter>();
  game.WaitForPopup("DailyMission");
  Check(game, "quiz missions");
}

TEST_P(EveryLanguage, FitsTheTriviaMode) {
  Play game = Speaking(daily::Player().With("TestTriviaMode", 1), 12);
  // Here a missing button just ends the test, whichever the language.
  if (!game.CanTap("TriviaModeBtn")) return;
  game.Tap("TriviaModeBtn");
  quiz::WaitForQuestion(game);
  Check(game, "trivia");
}

// The values come from the game's own list, so a language added there is tested without a change
// here. GoogleTest builds test names from the strings, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage,
                         testing::ValuesIn(std::vector<std::string>(GameData::language.begin(),
                                                                    GameData::language.end())),
                         [](const testing::TestParamInfo<std::string>& each) { return each.param; });

}  // namespace
}  // namespace vx
