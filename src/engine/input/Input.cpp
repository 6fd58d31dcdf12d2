#include "engine/input/Input.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace vx {

bool InputState::WentDown(Key key) const { return std::ranges::find(keys, key) != keys.end(); }

const InputState& Input::For(const Object& asker) {
  static const InputState kNothing;
  const Input& input = Stage::Get().input;
  return !input.frameCaptor_ || asker.IsUnder(*input.frameCaptor_) ? input.state_ : kNothing;
}

const InputState& Input::Global() { return Stage::Get().input.state_; }

void Input::Capture(Object& captor) {
  Release(captor);
  captors_.emplace_back(captor);
}

void Input::Release(const Object& captor) {
  std::erase_if(captors_, [&](const Ref<Object>& each) { return !each || each.Get() == &captor; });
}

void Input::Dispatch(Stage& stage) {
  frameCaptor_ = nullptr;
  for (const Ref<Object>& captor : captors_) {
    if (captor && captor->IsShown()) frameCaptor_ = captor;
  }
  state_ = {.pointerHeld = state_.pointerHeld, .pointerPixel = state_.pointerPixel};
  for (const InputEvent& event : std::exchange(queue_, {})) {
    std::visit([&](const auto& each) { Handle(stage, each); }, event);
  }
}

void Input::Handle(Stage& stage, const PointerEvent& event) {
  if (state_.pointerHeld) state_.pointerMove += (event.pixel - state_.pointerPixel) * Vec2{1, -1};
  state_.pointerPixel = event.pixel;
  const Vec2 point = stage.viewport.ScreenToCanvas(event.pixel);
  switch (event.phase) {
    case PointerEvent::Phase::Down:
      state_.pointerWentDown = state_.pointerHeld = true;
      router_.Press(stage.root(), point);
      break;
    case PointerEvent::Phase::Move: router_.Move(stage.root(), point); break;
    case PointerEvent::Phase::Up:
      state_.pointerHeld = false;
      router_.Release(stage.root(), point);
      break;
  }
}

void Input::Handle(Stage& stage, const WheelEvent& event) {
  PointerRouter::Wheel(stage.root(), stage.viewport.ScreenToCanvas(event.pixel), event.notches);
}

void Input::Handle(Stage& stage, const FocusEvent& event) { stage.SetFocused(event.focused); }

}  // namespace vx
