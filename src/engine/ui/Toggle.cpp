/*
 * Keeps at most one toggle of a group on when switched through SwitchOn.
 */
#include "engine/ui/Toggle.h"

namespace vx {

void Toggle::SwitchOn() {
  if (const auto* group = object().GetInParents<ToggleGroup>()) {
    for (Toggle* other : group->object().GetAll<Toggle>()) {
      if (other != this) other->Set(false);
    }
  }
  Set(true);
}

void Toggle::OnPointerClick() {
  SwitchOn();
  Button::OnPointerClick();
}

void Toggle::Set(bool on) {
  // Tapping a toggle that is already on raises onClick but not this.
  if (std::exchange(on_, on) != on) onValueChanged.Raise(on);
}

}  // namespace vx
