/*
 * Edits a text from the typed input of each frame and mirrors it in the label, holding the input
 * captured from Focus until EndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/Stage.h"
#include "platform/Strings.h"

namespace vx {

void InputField::Focus() {
  editing_ = true;
  Stage::Get().input.Capture(object());
}

void InputField::OnFrame(float) {
  if (editing_) Edit();
  label->text = editing_ ? text + "|" : text;
}

void InputField::Edit() {
  const InputState& input = Input::For(object());

  std::vector<std::string> characters = strings::Characters(text + input.typed);
  // Characters past the limit are dropped before the frame's Backspaces apply, so a Backspace
  // shortens the text that was kept.
  if (std::ssize(characters) > characterLimit) characters.resize(characterLimit);
  for (const Key key : input.keys) {
    if (key == Key::Backspace && !characters.empty()) characters.pop_back();
  }
  if (std::string edited = strings::Join(characters); edited != text) {
    text = std::move(edited);
    onValueChanged.Raise();
  }

  const Vec2 finger = object().CanvasPose().ToLocal(Stage::Get().viewport.ScreenToCanvas(input.pointerPixel));
  const bool tappedElsewhere = input.pointerWentDown && input.pointerHeld && !object().LocalRect().Contains(finger);
  if (tappedElsewhere || input.WentDown(Key::Enter) || input.WentDown(Key::Back)) EndEdit();
}

void InputField::EndEdit() {
  // Only the first call after Focus gets past this, so hiding an idle field neither releases the
  // input nor raises onEndEdit.
  if (!std::exchange(editing_, false)) return;
  Stage::Get().input.Release(object());
  onEndEdit.Raise();
}

}  // namespace vx
