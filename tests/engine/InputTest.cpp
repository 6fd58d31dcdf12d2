/*
 * Sends touches, wheel turns and keys through the stage's input and checks who receives them. Each
 * event is pushed and followed by one step, so it has been handled by the time the next line runs.
 * Probes write what reaches them into the shared diary, which the tests read and empty in between.
 */
#include "engine/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Phase = PointerEvent::Phase;

class Finger : public EngineTest {
 protected:
  Object& AddTarget(const std::string& name, Vec2 size, Object* parent = nullptr) {
    // AddProbe() steps the stage and clears the diary, so notes from before this call are lost.
    Object& target = AddProbe(name, parent).object();
    target.size = size;
    target.takesTaps = true;
    return target;
  }
  void Send(InputEvent event) {
    stage->input.Push(std::move(event));
    Step();
  }
  void Touch(Phase phase, Vec2 onCanvas) { Send(PointerEvent{phase, stage->viewport.CanvasToScreen(onCanvas)}); }
  /// The name of whatever gets a click at that point.
  std::string Tap(Vec2 onCanvas) {
    // A click is noted after the press that led to it, so the last note names it.
    Touch(Phase::Down, onCanvas);
    Touch(Phase::Up, onCanvas);
    const Diary notes = TakeDiary();
    return notes.empty() ? "" : notes.back();
  }
};

// Turned by 90 degrees, the popup is 100 wide and 400 high: (0, 190) hits it and (90, 0) misses. A
// disabled button on the mask gets no click but still blocks the tap.
TEST_F(Finger, AMaskKeepsTapsFromWhatLiesUnderItUnlessItIsHiddenOrAtScaleZero) {
  AddTarget("button", {200, 200});
  Object& mask = AddTarget("mask", {1080, 1920});
  mask.opacity = 0;
  Object& popup = AddTarget("popup", {400, 100});
  popup.rotation = 90;
  EXPECT_EQ(Tap({0, 190}), "popup click");
  EXPECT_EQ(Tap({90, 0}), "mask click");
  popup.SetScale(0);
  EXPECT_EQ(Tap({0, 0}), "mask click");
  mask.Add<Button>().interactable = false;
  EXPECT_EQ(Tap({0, 0}), "");
  mask.SetActive(false);
  EXPECT_EQ(Tap({0, 0}), "button click");
}

TEST_F(Finger, NoClickComesWhenTheFingerLeavesOrTheTargetIsCoveredOrGone) {
  Object& button = AddTarget("button", {200, 200});
  Touch(Phase::Down, {});
  Touch(Phase::Up, {300, 0});
  EXPECT_THAT(TakeDiary(), ElementsAre("button down", "button exit"));

  Touch(Phase::Down, {});
  // Adding the mask also wipes the "button down" note, which is why just the exit is expected
  // below.
  Object& mask = AddTarget("mask", {1080, 1920});
  Touch(Phase::Up, {});
  EXPECT_THAT(TakeDiary(), ElementsAre("button exit"));

  mask.Destroy();
  Step();
  Touch(Phase::Down, {});
  button.Destroy();
  Step();
  diary.clear();
  Touch(Phase::Up, {});
  EXPECT_THAT(TakeDiary(), IsEmpty());
}

TEST_F(Finger, AListScrollsByDragAndWheelAndTakesTapsOnlyInsideItsWindow) {
  Object& window = stage->root().AddChild("window");
  window.size = {400, 400};
  Object& row = AddTarget("row", {400, 2400}, &window);
  auto& view = window.Add<ScrollView>();
  view.content = row;
  view.SetVerticalPosition(1);
  EXPECT_EQ(Tap({0, -150}), "row click");
  EXPECT_EQ(Tap({0, -250}), "");

  Touch(Phase::Down, {0, -100});
  Touch(Phase::Move, {0, 100});
  Wait(1);  // a finger at rest leaves no glide
  Touch(Phase::Up, {0, 100});
  Wait(1);
  EXPECT_THAT(TakeDiary(), ElementsAre("row down"));
  // The row can travel 2400 - 400 = 2000 units, and a drag of 200 is a tenth of that, so the
  // position falls from 1 to 0.9.
  EXPECT_NEAR(view.VerticalPosition(), 0.9, 0.001);

  Send(WheelEvent{stage->viewport.CanvasToScreen({}), -100});
  EXPECT_EQ(view.VerticalPosition(), 0);
}

TEST_F(Finger, AFieldBeingEditedKeepsTheKeysToItself) {
  Object& bystander = stage->root().AddChild("bystander");
  Object& box = stage->root().AddChild("field");
  box.size = {400, 100};
  auto& field = box.Add<InputField>();
  field.label = box.Add<Label>();
  field.characterLimit = 4;
  Tap({});
  Send(TextEvent{"Zoë한글"});
  // The limit of 4 cuts the text after its fourth character, and Backspace then removes that one
  // whole, however many bytes it has.
  Send(KeyEvent{Key::Backspace});
  Send(KeyEvent{Key::Back});
  EXPECT_FALSE(Input::For(bystander).WentDown(Key::Back));
  EXPECT_TRUE(Input::Global().WentDown(Key::Back)) << "a wait for any key at all hears it";
  // Back has ended the editing, so this text must go nowhere.
  Send(TextEvent{"x"});
  EXPECT_EQ(field.label->text, "Zoë");
  Send(KeyEvent{Key::Back});
  EXPECT_TRUE(Input::For(bystander).WentDown(Key::Back));
}

}  // namespace
}  // namespace vx
