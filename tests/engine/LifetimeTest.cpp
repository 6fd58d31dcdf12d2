/*
 * Checks when components are created, shown, started and destroyed, and what becomes of their
 * tweens, routines, calls and event listeners. Probes note these moments in a shared diary whose
 * order is compared, while counters show whether work still runs after its owner is gone. Loading
 * and destruction take effect as the stage steps, so the tests step or wait before they look.
 */
#include "engine/EngineTest.h"

namespace vx {
namespace {

using testing::ElementsAre;
using Lifetime = EngineTest;

TEST_F(Lifetime, AWholeSceneIsCreatedBeforeAnyOfItIsShownOrStarted) {
  stage->DefineScene("Scene", [this](Object& scene) {
    scene.AddChild("a").Add<Probe>(diary);
    Probe& popup = scene.AddChild("popup").Add<Probe>(diary);
    // Hiding the popup during creation comes before anything is shown, so it is neither shown nor
    // started until it is activated later.
    popup.whenCreated = [&popup] { popup.object().SetActive(false); };
    scene.Spawn([this](Object& parent) -> Object& { return parent.AddChild("b").Add<Probe>(diary).object(); });
  });
  stage->LoadScene("Scene");
  Step();
  EXPECT_THAT(TakeDiary(),
              ElementsAre("a created", "popup created", "b created", "a shown", "b shown", "a started", "b started"));

  stage->root().Find("popup")->SetActive(true);
  Step();
  EXPECT_THAT(TakeDiary(), ElementsAre("popup shown", "popup started"));
}

TEST_F(Lifetime, AnObjectMayDestroyItselfFromItsOwnTweenRoutineCallOrEvent) {
  Event<> event;
  // Each entry arranges for act to be run by one kind of work belonging to the probe. The last one
  // raises the event at once, so there act runs before way() returns.
  const std::function<void(Probe&, std::function<void()>)> ways[]{
      [](Probe& probe, auto act) {
        probe.MoveTo(probe, {100, 0}, 1).OnStep(act);
      },
      [](Probe& probe, auto act) { probe.StartRoutine(&Probe::Loop, act); },
      [](Probe& probe, auto act) { probe.CallAfter(0, act); },
      [&](Probe& probe, auto act) {
        event.Join(probe, act);
        event.Raise();
      },
  };
  for (const auto& way : ways) {
    // Held as Refs, since these turn empty once the objects are destroyed, where plain references
    // would dangle.
    const Ref<Probe> probe = AddProbe("p");
    const Ref<Probe> child = AddProbe("child", &probe->object());
    int acts = 0;
    way(*probe, [&] {
      ++acts;
      probe->object().Destroy();
      child->object().Destroy();
      EXPECT_TRUE(probe) << "destruction waits for the end of the frame";
    });
    Wait(0.1f);
    // Gives a listener that should be gone one more chance to act.
    event.Raise();
    EXPECT_EQ(acts, 1);
    EXPECT_FALSE(probe || child);
    EXPECT_THAT(diary, testing::IsSupersetOf({"p hidden", "p destroyed", "child hidden", "child destroyed"}));
  }
}

TEST_F(Lifetime, ASceneChangeEndsAllItsWorkAndSparesTheRunLongObjects) {
  Event<> event;
  int acts = 0;
  Ref<Probe> keeper;
  stage->DefineScene("Empty", [](Object&) {});
  stage->DefineScene("Busy", [&](Object& scene) {
    Probe& probe = scene.AddChild("p").Add<Probe>(diary);
    const auto act = [&acts] { ++acts; };
    probe.RotateTo(probe, 360, 1).Loops(Tween::kForever).OnStep(act);
    probe.StartRoutine(&Probe::Loop, act);
    probe.CallAfter(0.5f, act);
    event.Join(probe, act);
    keeper = scene.AddChild("keeper").Add<Probe>(diary);
    keeper->object().KeepAcrossScenes();
    // The tween belongs to the keeper but moves the probe, so it has to end with its target
    // although its owner lives on.
    keeper->ScaleTo(probe, 2, 1).OnStep(act).OnComplete(act);  // outlives its target
  });
  stage->LoadScene("Busy");
  const auto missing = stage->LoadSceneHeld("Nowhere");
  Step();
  EXPECT_TRUE(missing->failed);

  // A held load gets ready but waits for allowActivation, so the old scene keeps running
  // meanwhile.
  const auto load = stage->LoadSceneHeld("Empty");
  Wait(0.2f);
  EXPECT_EQ(stage->sceneName(), "Busy");
  EXPECT_EQ(load->progress, SceneLoad::kReady);
  load->allowActivation = true;
  Step();
  EXPECT_EQ(stage->sceneName(), "Empty");

  // Reset after the change of scene, so that just the work surviving it would be counted.
  acts = 0;
  Wait(2);
  event.Raise();
  EXPECT_EQ(acts, 0);
  EXPECT_FALSE(event.HasListeners());
  EXPECT_TRUE(keeper);
}

// In both routines the pass under way still reaches its note, but no further pass follows. Hiding
// ends the routine and not the pending call, which comes at 0.1 seconds.
TEST_F(Lifetime, ARoutineMayStopItselfOrHideItsObject) {
  Probe& stopper = AddProbe("stopper");
  Probe& hider = AddProbe("hider");
  stopper.StartRoutine(&Probe::Loop, [&] { stopper.StopRoutine(&Probe::Loop); });
  hider.StartRoutine(&Probe::Loop, [&] { hider.object().SetActive(false); });
  hider.CallAfter(0.1f, [&] { hider.Note("called"); });
  Wait(1);
  EXPECT_THAT(TakeDiary(), ElementsAre("stopper looped", "hider hidden", "hider looped", "hider called"));
}

TEST_F(Lifetime, ListenersMayJoinLeaveAndFailWhileTheEventIsRaised) {
  log.ExpectFailures();
  Event<std::string> event;
  Probe& a = AddProbe("a");
  Probe& b = AddProbe("b");
  Probe& c = AddProbe("c");
  // Leaving takes effect within the same raise, so b hears nothing. Joining waits for the next
  // one, where a comes after c. The empty Ref then fails, which must not keep c from being called.
  event.Join(a, [&](const std::string&) {
    event.Leave(a);
    event.Leave(b);
    event.Join(a, &Probe::Note);
    Ref<Probe>()->Note("never");
  });
  event.Join(b, &Probe::Note);
  event.Join(c, &Probe::Note);
  // Joining twice with the same method counts once.
  event.Join(c, &Probe::Note);
  event.Raise("first");
  event.Raise("second");
  EXPECT_THAT(TakeDiary(), ElementsAre("c first", "c second", "a second"));
  EXPECT_EQ(log.Count("Use of an empty Ref<Probe>"), 1);
}

TEST_F(Lifetime, AFailingRoutineEndsAloneAndIsLoggedOnce) {
  log.ExpectFailures();
  Probe& probe = AddProbe("p");
  probe.StartRoutine(&Probe::Loop, [] { throw std::runtime_error("broken"); });
  // A second routine from the same method runs beside the first, and loops in both steps although
  // the other one failed.
  probe.StartRoutine(&Probe::Loop, [] {});
  Step();
  Step();
  EXPECT_THAT(TakeDiary(), ElementsAre("p looped", "p looped"));
  EXPECT_EQ(log.Count("broken"), 1);
}

}  // namespace
}  // namespace vx
