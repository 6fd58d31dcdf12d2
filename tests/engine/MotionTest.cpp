/*
 * Checks the timing of routines, repeating calls, tweens and animations on a stage that runs 60
 * frames a second. Motion is advanced by waiting, and positions are then compared with the values
 * due at that time. Callbacks write to the diary or to a list of frame numbers, which shows both
 * their order and how often they came.
 */
#include "engine/EngineTest.h"
#include "engine/motion/Animation.h"

namespace vx {
namespace {

using testing::ElementsAre;
using Motion = EngineTest;

/// Notes the frame in which each of its waits ends.
class Walker : public Component {
 public:
  // The marks fall at frame 1, at 19 after the 18 frames of Pause(), and at 31 after 6 frames of
  // delay and 6 of movement.
  Routine Walk() {
    co_await EndOfFrame();
    Mark();
    co_await Pause(0.3f);
    co_await MoveTo(*this, {10, 0}, 0.1f).Delay(0.1f);
    Mark();
  }
  Routine Pause(float seconds) {
    co_await Seconds(seconds);
    Mark();
  }
  // Rounded, since the time is a sum of fractions and could fall just short of a whole frame.
  void Mark() { frames.push_back(static_cast<int>(std::lround(Stage::Get().gameTime() * 60))); }

  std::vector<int> frames;
};

TEST_F(Motion, WaitsEndOnTheFrameTheyName) {
  auto& walker = Spawn<Walker>();
  walker.StartRoutine(&Walker::Walk);
  Wait(1);
  EXPECT_THAT(walker.frames, ElementsAre(1, 19, 31));
  EXPECT_EQ(walker.object().position.x, 10);
}

TEST_F(Motion, StoppingARoutineStopsTheOneItWaitsFor) {
  auto& walker = Spawn<Walker>();
  walker.StartRoutine(&Walker::Walk);
  // Frame 6 lies inside Pause(), whose mark at 19 must then never come.
  Wait(0.1f);
  walker.StopRoutine(&Walker::Walk);
  Wait(1);
  EXPECT_THAT(walker.frames, ElementsAre(1));
}

TEST_F(Motion, ARepeatingCallKeepsItsBeatUntilCancelled) {
  auto& walker = Spawn<Walker>();
  // The first call comes after 0.25 seconds, at frame 15, and the others 9 frames apart. The one
  // due at 42 is cancelled at 36.
  walker.CallEvery(0.25f, 0.15f, &Walker::Mark);
  Wait(0.6f);
  walker.CancelCall(&Walker::Mark);
  Wait(1);
  EXPECT_THAT(walker.frames, ElementsAre(15, 24, 33));
}

TEST_F(Motion, ATweenReadsItsStartAfterItsDelayAndRestartsFromThere) {
  Probe& probe = AddProbe("p");
  float& x = probe.object().position.x;
  Tween tween = probe.MoveXTo(probe, 200, 1).Ease(Ease::Linear).Delay(0.5f);
  tween.OnStart([&] { probe.Note("start"); }).OnComplete([&] { probe.Note("complete"); });
  // Set after the tween was made but before its delay ends, so 100 is the start it must read.
  x = 100;
  Wait(1);
  EXPECT_NEAR(x, 150, 0.01);
  Wait(1);
  EXPECT_EQ(x, 200);
  EXPECT_FALSE(tween.IsRunning());

  tween.Restart();
  EXPECT_EQ(x, 100);
  // The delay runs again after a restart, so half of the way is done by now. The diary shows
  // neither a second start nor a completion for the killed run.
  Wait(1);
  tween.Kill();
  Wait(1);
  EXPECT_NEAR(x, 150, 0.01);
  EXPECT_THAT(TakeDiary(), ElementsAre("p start", "p complete"));
}

TEST_F(Motion, SwingsAndRoundTripsEndWhereTheyBegan) {
  Probe& probe = AddProbe("p");
  Object& object = probe.object();
  object.SetScale(0.5f);
  probe.PunchScale(object, 0.2f, 0.5f, 1, 0.7f);
  probe.ShakeRotation(object, 5, 0.5f, 1, 45);
  probe.MoveYTo(object, 80, 0.25f).Ease(Ease::OutBack).Loops(2, Tween::Loop::Yoyo);
  Wait(0.25f);
  EXPECT_NEAR(object.scale.x, 0.7, 0.001);
  EXPECT_GT(object.rotation, 3);
  EXPECT_NEAR(object.position.y, 80, 0.01);
  Wait(0.25f);
  // Compared exactly: the swings may leave no remainder behind.
  EXPECT_EQ(object.LocalPose(), (Pose{{}, Vec2(0.5f), 0}));
}

TEST_F(Motion, APathIsFollowedOnTheCanvasAtAnEvenPace) {
  Probe& parent = AddProbe("parent");
  Probe& coin = AddProbe("coin", &parent.object());
  parent.object().position = {100, 0};
  parent.object().SetScale(2);
  parent.object().rotation = 90;
  // From (100, 0) the path is 100 + 0 + 300 = 400 long. Half of the time covers 200, which ends at
  // (200, 100); the doubled point must take up no time.
  coin.MoveOnCanvasAlong(coin, {{200, 0}, {200, 0}, {200, 300}}, 1).Ease(Ease::Linear);
  Wait(0.5f);
  EXPECT_LT(Length(coin.object().CanvasPosition() - Vec2{200, 100}), 0.1);
}

TEST_F(Motion, AnAnimationRaisesEachEventOnce) {
  Probe& probe = AddProbe("p");
  auto& animation =
      probe.object().Add<Animation>(AnimationClip{{{AnimationClip::Channel::Y, {{{0, 0}, {0.2f, 50}, {0.4f, 10}}}}}});
  // The events sit on the first, middle and last key, so neither end may be skipped or raised
  // twice.
  for (const float time : {0.0f, 0.2f, 0.4f}) animation.AddEvent(time, [&] { probe.Note("event"); });
  animation.Play();
  Wait(1);
  EXPECT_EQ(TakeDiary().size(), 3);
  EXPECT_EQ(probe.object().position.y, 10);
  EXPECT_FALSE(animation.IsPlaying());
}

}  // namespace
}  // namespace vx
