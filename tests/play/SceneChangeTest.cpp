/*
 * Checks the covered change between scenes that CutAnim runs: what it ignores while under way, and
 * how it recovers from an unknown scene name.
 */
#include <gmock/gmock.h>

#include "shell/transition/CutAnim.h"
#include "support/Play.h"

namespace vx {
namespace {

TEST(SceneChange, TapsTheBackKeyAndOtherChangesAreSwallowedUntilTheCoverHasOpened) {
  Play game = Play::AtHome();
  Stage& stage = game.harness().game.stage;
  const Vec2 play = stage.viewport.CanvasToScreen(stage.root().Find("LoadGame")->CanvasPosition());
  const double began = stage.gameTime();
  // Empties the record, so that only sounds made during the change count below.
  game.TakeSounds();

  CutAnim::single->LoadScene_Start();
  // Nothing in the loop waits by itself; it ends because the key presses and taps let game time
  // run on.
  while (stage.gameTime() < began + 0.95) {
    CutAnim::single->LoadScene_Level();
    game.Back();
    game.harness().Tap(play);
  }
  game.Wait(0.2);
  EXPECT_FALSE(CutAnim::single->IsChanging());
  EXPECT_EQ(game.log().Count("start loading"), 1);
  EXPECT_THAT(game.TakeSounds(), testing::IsEmpty());
  EXPECT_EQ(game.Popup(), "");
}

TEST(SceneChange, AMissingSceneIsLoggedAndThePlayerGoesOnWhereTheyWere) {
  Play game = Play::AtHome().WithTheme(1);
  game.harness().game.stage.DefineScene("Side", [](Object&) {});
  const Object& picture = CutAnim::single->pics.front()->object();
  const Vec2 rest = picture.position;
  // Side is reached first, then the change to Nowhere fails there, so both rounds end in Side with
  // the cover back at rest.
  for (const char* scene : {"Side", "Nowhere"}) {
    CutAnim::single->LoadScene(scene);
    game.Wait(1.3);
    EXPECT_EQ(game.Scene(), "Side");
    EXPECT_EQ(picture.position, rest);
  }
  EXPECT_EQ(game.log().Count("no scene named \"Nowhere\""), 1);

  // The failed change must not count as a visit: the last scene is still the home scene, not Side.
  CutAnim::single->LoadLastScene();
  game.WaitForIntro();
  EXPECT_EQ(game.Scene(), "Start2");
  EXPECT_TRUE(game.CanTap("LoadGame"));
}

}  // namespace
}  // namespace vx
