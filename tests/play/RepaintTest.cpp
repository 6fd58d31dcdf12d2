#include <gtest/gtest.h>

#include "engine/draw/Offscreen.h"
#include "support/MainSequence.h"
#include "support/Play.h"

namespace vx {
namespace {

constexpr ScreenSize kScreen{540, 960};
/// The same canvas in a window made narrower and shorter: 360 x 640 pixels, off centre.
const Rect kResized{{40, 200}, {400, 840}};

/// Draws every frame twice: only what changed, as the window does, and whole. Notes the frames that differ.
struct TwoWays {
  explicit TwoWays(Play&& player) : game(std::move(player).OnEachFrame([this](const Harness::Frame&) { Compare(); })) {}

  void Compare() {
    if (!game.harness().HasStarted()) return;
    Stage& stage = game.harness().game.stage;
    if (!changed.DrawChanged(stage)) return;
    whole.Draw(stage);
    ++drawn;
    repainted += changed.Repainted();
    if (!changed.LooksLike(whole)) {
      std::string where = stage.sceneName();
      for (const std::string& popup : game.harness().Popups()) where += " / " + popup;
      differing.push_back(where);
    }
  }
  void Fit(Rect pixels) {
    changed.Fit(pixels);
    whole.Fit(pixels);
  }

  Offscreen changed{kScreen};
  Offscreen whole{kScreen, Offscreen::Repaint::Whole};
  int drawn = 0;
  long repainted = 0;                  ///< pixels painted again, in all
  std::vector<std::string> differing;  ///< where each frame that differs was drawn
  Play game;
};

TEST(Repainting, DrawingOnlyWhatChangedShowsTheSameFramesAsDrawingThemWhole) {
  TwoWays twice(
      Play::AtHome().WithTheme(1).With("Tutorial Step", -1).With("EnglishLevel", 3).With("EnglishPlayingLevel", 3));
  Play& game = twice.game;
  // A popup grows over the twinkling sky, and a change of theme redraws everything.
  game.Wait(1);
  game.Tap("OnSettingBtnClick");
  game.Wait(1);
  game.Tap("OpenThemePanel");
  game.Tap("Theme0");
  game.Tap("OnClickOk");
  game.WaitForScene("Start");
  game.WaitForIntro();
  // The cover slides over a scene that changes beneath it.
  game.Tap("LoadGame");
  sequence::WaitForLevel(game, 3);
  // The window is resized, and then resized back.
  twice.Fit(kResized);
  game.Wait(0.5);
  twice.Fit({{}, Vec2(kScreen.width, kScreen.height)});
  game.Wait(0.5);
  sequence::Solve(game);
  sequence::GoOn(game);
  sequence::WaitForLevel(game, 4);
  game.Tap("Pause");
  game.Tap("BackToHome");
  game.WaitForIntro();

  EXPECT_GT(twice.drawn, 600);
  EXPECT_TRUE(twice.differing.empty()) << twice.differing.size() << " of " << twice.drawn
                                       << " frames differ, the first in " << twice.differing.front();
}

TEST(Repainting, TheDriftingNightSkyRepaintsLittleMoreThanItsStars) {
  TwoWays twice(Play::AtHome().WithTheme(1).With("Tutorial Step", -1));
  Play& game = twice.game;
  game.WaitForIntro();
  const int drawnBefore = twice.drawn;
  const long repaintedBefore = twice.repainted;
  // Its two strips of stars drift by a fraction of a pixel in every frame, while stars twinkle and shoot.
  game.Wait(6);

  const int drawn = twice.drawn - drawnBefore;
  EXPECT_GT(drawn, 300);
  EXPECT_TRUE(twice.differing.empty()) << twice.differing.size() << " of " << twice.drawn << " frames differ";
  const double screenShare =
      static_cast<double>(twice.repainted - repaintedBefore) / drawn / (kScreen.width * kScreen.height);
  EXPECT_LT(screenShare, 0.015) << "a frame repaints " << 100 * screenShare << "% of the screen on average";
}

}  // namespace
}  // namespace vx
