/*
 * Checks the toast that announces an unlocked feature: how long it stays, when it has to wait, how
 * a swipe dismisses it and what it covers. A test picks the content with a Set call and then shows
 * it with Push. Static members of UnlockToast tell whether one is out, while a stored preference
 * keeps an announcement from coming twice.
 */
#include <fmt/core.h>

#include "shell/toast/UnlockToast.h"
#include "support/Play.h"

namespace vx {
namespace {

// In test mode the home scene has the toast too.
Play WithToast() { return Play::AtHome().InTestMode(); }

void AnnounceDaily(Play& game) {
  // The call is made for its effect alone. The next lines reach the toast through a static pointer
  // and not through the game, so the game has to be up first.
  game.harness();
  UnlockToast::single->SetDaily();
  UnlockToast::single->Push(UnlockToast::kUsualLife);
}

TEST(UnlockToast, SlidesToTheTopEdgeForItsLifeAndNeverComesAgain) {
  Play game = WithToast().WithScreen({1080, 2340});
  AnnounceDaily(game);
  // The toast is still out at 3.9 seconds and gone at 4.4, so its life ends between the two.
  game.Wait(3.9);
  EXPECT_TRUE(game.Shows("Daily Challenge unlocked!"));
  EXPECT_FALSE(game.Shows("Emoji unlocked!"));
  // Canvas positions count from the centre, so the top edge of a screen 2340 high lies at 2340 / 2
  // = 1170.
  EXPECT_NEAR(UnlockToast::single->object().position.y, 1170, 0.1);
  EXPECT_TRUE(UnlockToast::pushing);
  game.Wait(0.5);
  EXPECT_FALSE(UnlockToast::pushing);

  // The announcement is remembered in the preferences, so a restart does not bring it back.
  game.Restart();
  AnnounceDaily(game);
  game.Wait(1);
  EXPECT_FALSE(UnlockToast::pushing);
}

TEST(UnlockToast, WaitsForAMissionToastAndCountsAsAnnouncedOnlyOnceSeen) {
  Play game = WithToast();
  game.harness();
  // The answer stays true throughout, yet the toast is out by 7 seconds: it waits for a limited
  // time only. Until it shows, its preference must stay 0, or an unseen toast would count as
  // announced.
  UnlockToast::isMissionToastShown.Connect([] { return true; });
  AnnounceDaily(game);
  game.Wait(3.5);
  EXPECT_FALSE(UnlockToast::pushing);
  EXPECT_EQ(game.prefs().GetInt("unlockremind_Daily"), 0);
  game.Wait(3.5);
  EXPECT_TRUE(UnlockToast::pushing);
  EXPECT_EQ(game.prefs().GetInt("unlockremind_Daily"), 1);
}

TEST(UnlockToast, OnlyAnUpwardSwipeDismissesItAndTheNextOneIsWhole) {
  Play game = WithToast();
  AnnounceDaily(game);
  // Screen y grows downwards, so this drag goes down and must leave the toast alone. The second
  // one goes up.
  game.harness().Drag({20, 600}, {20, 1500});
  game.Wait(0.4);
  EXPECT_TRUE(UnlockToast::pushing);
  game.harness().Drag({20, 1500}, {20, 600});
  game.Wait(0.4);
  EXPECT_FALSE(UnlockToast::pushing);

  UnlockToast::single->SetPhrase();
  UnlockToast::single->Push(UnlockToast::kUsualLife);
  game.Wait(0.5);
  // The toast object is used again, so nothing of the first one's dismissal may linger on the
  // card.
  EXPECT_EQ(UnlockToast::single->bg->object().opacity, 1);
  game.Tap("OnClickPhrase");
  EXPECT_EQ(game.log().Count("start loading Phrase"), 1);
}

TEST(UnlockToast, HidesTheWholeTopBarOfTheLevelWhileItShows) {
  for (const int theme : {0, 1}) {
    for (const ScreenSize screen : {ScreenSize{1080, 1920}, {1080, 2340}, {1440, 1920}}) {
      SCOPED_TRACE(fmt::format("theme {}, {}x{}", theme, screen.width, screen.height));
      Play game = Play::AtLevel(12).WithTheme(theme).WithScreen(screen);
      AnnounceDaily(game);
      game.Wait(0.5);
      const Object& card = UnlockToast::single->bg->object();
      // Both rectangles are brought into canvas space before they are compared. With upright
      // bounds, two opposite corners inside the card mean the whole part is covered.
      const Rect cover = card.CanvasPose().Bounds(card.LocalRect());
      for (const char* name : {"Pause", "Title", "OpenShopPanel"}) {
        const Object& part = *game.harness().game.stage.root().Find(name);
        const Rect bounds = part.CanvasPose().Bounds(part.LocalRect());
        EXPECT_TRUE(cover.Contains(bounds.min) && cover.Contains(bounds.max)) << name;
      }
    }
  }
}

}  // namespace
}  // namespace vx
