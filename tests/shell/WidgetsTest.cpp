/*
 * Checks small widgets one by one on a bare stage, without the whole game. Each test spawns a
 * widget, moves the stage's clock on with Wait or Step, and reads the widget's state directly.
 * Most waits are chosen to fall just before or just after the moment at which something should
 * change.
 */
#include "engine/motion/Particles.h"
#include "scenes/overlays/TapEffect.h"
#include "shell/legacy/ImageGold.h"
#include "shell/legacy/LoadData.h"
#include "shell/widgets/AnimationEventScript.h"
#include "shell/widgets/HintObject.h"
#include "shell/widgets/ScreenWatcher.h"
#include "shell/widgets/UnderLineText.h"
#include "shell/widgets/hand.h"
#include "support/StageTest.h"

namespace vx {
namespace {

using Widgets = StageTest;

TEST_F(Widgets, AHintShownAgainStartsOver) {
  auto& hint = Spawn<HintObject>();
  hint.Show(1);
  Wait(1.3f);
  EXPECT_LT(hint.object().opacity, 0.5);
  // Shown again while it fades. A timer left over from the first call would have dimmed or hidden
  // the hint before the next check, 0.95 seconds on.
  hint.Show(1);
  Wait(0.95f);
  EXPECT_EQ(hint.object().opacity, 1);
  Wait(0.6f);
  EXPECT_FALSE(hint.object().IsActive());
}

TEST_F(Widgets, AnAnimationReportsItsEndAndRewindsWhenHidden) {
  auto& script = stage->root().Spawn<AnimationEventScript>([](Object& root) -> Object& {
    Object& chest = root.AddChild("Chest");
    // The track moves x from 5 to 100 within one second, so the checks at 0.9 and 1.9 seconds lie
    // on either side of the end, and 5 is the rewound position.
    chest.Add<Animation>(AnimationClip{.tracks = {{AnimationClip::Channel::X, {{{0, 5}, {1, 100}}}}}});
    return chest.Add<AnimationEventScript>().object();
  });
  int ends = 0;
  script.onAnimationEnd.Join(script, [&] { ++ends; });
  script.Play();
  Wait(0.9f);
  EXPECT_EQ(ends, 0);
  Wait(1);
  EXPECT_EQ(ends, 1);
  script.object().SetActive(false);
  EXPECT_EQ(script.object().position.x, 5);
}

TEST_F(Widgets, AnUnderlineRoundsHalvesToEven) {
  // 105 / 10 is 10.5, which rounds to the even 10, and 11.5 rounds to 12; one more underscore is
  // then added, which gives 11 and 13.
  EXPECT_EQ(UnderLineText::UnderscoresFor(105, 10), 11);
  EXPECT_EQ(UnderLineText::UnderscoresFor(115, 10), 13);
}

TEST_F(Widgets, TheHandKeepsBobbingWithinItsReach) {
  const Object& pointer = Spawn<hand>().object();
  Wait(5);
  std::vector<float> heights;
  for (int i = 0; i < 120; ++i, Step()) heights.push_back(pointer.position.y);
  EXPECT_NEAR(std::ranges::min(heights), 4, 0.5);
  EXPECT_NEAR(std::ranges::max(heights), 16, 0.5);
}

TEST_F(Widgets, APressSparklesOnceUnderTheFinger) {
  const Object& effect = stage->root().Spawn(BuildTapEffect);
  // The press is in screen pixels and the sparkle in canvas units. On a screen of 1080 by 1920,
  // (640, 860) lies 100 to the right of the centre and 100 above it.
  stage->input.Push(PointerEvent{PointerEvent::Phase::Down, {640, 860}});
  Wait(0.2f);
  ASSERT_EQ(effect.children().size(), 1u);
  EXPECT_EQ(effect.children()[0]->CanvasPosition(), Vec2(100, 100));
  EXPECT_TRUE(effect.GetInChildren<Particles>()->IsPlaying());
  Wait(0.4f);
  EXPECT_TRUE(effect.children().empty());
}

TEST_F(Widgets, TheScreenWatcherTellsOfEachChangeOnce) {
  int changes = 0;
  ScreenWatcher::AddResolutionChangeListener(stage->root(), [&] { ++changes; });
  // Lets the watcher run once before the change, so a call made merely for the first look would be
  // counted too.
  Wait(0.1f);
  stage->viewport.screen = {1080, 2340};
  Wait(0.1f);
  EXPECT_EQ(changes, 1);
}

TEST_F(Widgets, TheOlderCoinArrivesInATimeSetByItsClimb) {
  auto& coin = Spawn<ImageGold>();
  const Tween flight = coin.FlyTo({300, 890});
  Wait(0.45f);
  EXPECT_TRUE(flight.IsRunning());
  Wait(0.1f);
  EXPECT_EQ(coin.object().position, Vec2(300, 890));
}

TEST_F(Widgets, TheLevelToolReadsWhatItWrote) {
  // Each call builds a new tool on the same file, with the path set before the tool is first run.
  const auto open = [&]() -> LoadData& {
    return stage->root().Spawn<LoadData>([&](Object& root) -> Object& {
      auto& tool = root.AddChild("Tool").Add<LoadData>();
      tool.filePath = data.Path("words.xml");
      return tool.object();
    });
  };
  LoadData& first = open();
  EXPECT_EQ(log.Count("文件不存在"), 1);
  // The ampersand has to be escaped in XML, and the umlaut takes more than one byte in UTF-8.
  first.packages = {{{"R&B", "BR&"}, {"OWL", "LOW"}}, {{"ÄRA", "RAÄ"}}};
  ASSERT_TRUE(first.Save());
  EXPECT_EQ(open().packages, first.packages);
}

}  // namespace
}  // namespace vx
