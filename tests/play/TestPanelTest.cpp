/*
 * Drives the test panel and the debug overlays of the home scene, which test mode makes available.
 * Most tests open the panel by its button, use a switch or notice in it, and then check that the
 * home scene can be tapped again. The overlay tests write log lines themselves and compare what
 * each overlay keeps of them.
 */
#include <gmock/gmock.h>

#include "core/levels/testpic.h"
#include "engine/ui/ScrollView.h"
#include "shell/debug/ErrorDisplay.h"
#include "shell/debug/LogView.h"
#include "shell/settings/AudioSwitch.h"
#include "support/Play.h"

namespace vx {
namespace {

TEST(TestPanel, PlayersSeeNeitherItNorTheLog) {
  Play game = Play::AtHome();
  EXPECT_FALSE(game.CanTap("OpenTestPanel"));
  EXPECT_FALSE(game.CanTap("OnShowButtonClick"));
}

TEST(TestPanel, ForcesAGroupAndClosesByTheBackKeyAlone) {
  Play game = Play::AtHome().InTestMode();
  game.Tap("OpenTestPanel");
  // Position 0 is the end of a scrolled list, so 0.15 brings the rows near the end into reach of
  // the tap.
  game.Find<ScrollView>().SetVerticalPosition(0.15f);
  game.Tap("SetTestRank(1)");
  // Forcing a group both stores it and reports it.
  EXPECT_EQ(game.prefs().GetInt("TestRank"), 1);
  EXPECT_THAT(game.TakeEvents(), testing::Contains("TestRank Group=Rank"));
  game.Back();
  EXPECT_TRUE(game.CanTap("LoadGame"));
  EXPECT_EQ(game.Popup(), "");
}

TEST(TestPanel, ItsNoticesBlockTheSceneUntilTheyAreClosed) {
  Play game = Play::AtHome().InTestMode();
  for (const auto& [notice, close] : {std::pair{"NoConnect", "NoConnectClose"}, {"QuizFinish", "Close"}}) {
    // Two notices with two ways to close make four rounds in one game. A notice left open would
    // keep the next round from tapping OpenTestPanel.
    for (const bool byBackKey : {false, true}) {
      SCOPED_TRACE(notice);
      game.Tap("OpenTestPanel");
      game.Tap(notice);
      game.Wait(0.4);
      EXPECT_FALSE(game.CanTap("OnSettingBtnClick"));
      byBackKey ? game.Back() : game.Tap(close);
      game.Wait(0.4);
      EXPECT_TRUE(game.CanTap("OnSettingBtnClick"));
    }
  }
}

TEST(TestPanel, TheWidgetSheetsSwitchesWorkAndShowTheirState) {
  Play game = Play::AtHome().InTestMode();
  game.Tap("OpenTestPanel");
  game.Tap("Widgets");
  game.Tap<SoundBtn>();
  game.Tap<MusicBtn>();
  // A new install starts with both at 1, so one tap on each has to bring both to 0.
  EXPECT_EQ(game.prefs().GetInt("Sound") + game.prefs().GetInt("Music"), 0);
  EXPECT_EQ(game.Find<SoundBtn>().object().size.x, 193);
  EXPECT_EQ(game.Find<MusicBtn>().object().Get<Image>()->sprite.Name(), "ui/slab/grey");
  EXPECT_TRUE(game.Find<testpic>().object().Get<Image>()->sprite);
  game.Back();
  EXPECT_TRUE(game.CanTap("LoadGame"));
}

TEST(DebugOverlays, TheReportTextCanBeClearedOnAShortScreen) {
  Play game = Play::AtHome().InTestMode().WithScreen({540, 960});
  // Setting the flag here leaves the panel closed, so nothing but the overlay is on the short
  // screen.
  game.Find<ErrorDisplay>().Log = true;
  Log::Info("[FlurryAnalyticsReport] one");
  game.Tap("Clear");
  EXPECT_FALSE(game.Shows("[FlurryAnalyticsReport]"));
}

TEST(DebugOverlays, EachCollectsItsOwnLines) {
  Play game = Play::AtHome().InTestMode();
  game.Tap("OpenTestPanel");
  game.Find<ScrollView>().SetVerticalPosition(0.85f);
  game.Tap("SwitchErrorDisplay");
  game.Tap("SwitchFPS");
  game.Tap("CloseTestPanel");
  game.Tap("OnShowButtonClick");
  LogView& view = game.Find<LogView>();
  // Lines logged up to now would spoil the exact comparison below.
  view.Clear();
  Log::Info("<DebugMessage> one");
  Log::Info("unrelated");
  Log::Warning("[FlurryAnalyticsReport] two");
  game.Wait(1);
  // The log view takes both tagged lines and drops the unrelated one. The report display takes the
  // [FlurryAnalyticsReport] line alone.
  EXPECT_EQ(view.Message->text, "Log : <DebugMessage> one\nWarning : [FlurryAnalyticsReport] two\n");
  EXPECT_EQ(game.Find<ErrorDisplay>().text->text, "Warning : [FlurryAnalyticsReport] two\n");
  // A frame of 1/60 second lasts 1000 / 60 = 16.7 ms.
  EXPECT_TRUE(game.Shows("16.7 ms (60 fps)"));

  for (int i = 1; i <= 1000; ++i) Log::Info("<FBEvent> number {}", i);
  game.Wait(0.1);
  // Position 0 is the newest end, where number 1000 must be in view.
  game.Find<ScrollView>().SetVerticalPosition(0);
  game.Wait(0.1);
  EXPECT_THAT(view.Message->text, testing::EndsWith("number 1000\n"));
  // A line has at least 25 characters, so all thousand would need over 25,000. Fewer than 1000
  // characters leaves room for under 40 lines.
  EXPECT_LT(view.Message->text.size(), 1000u) << "only the lines in view are drawn";
}

}  // namespace
}  // namespace vx
