// One choice of several: a tap switches it on and the others of its group off.
#pragma once

#include "engine/ui/Button.h"

namespace vx {

/// Groups the toggles under its object.
class ToggleGroup : public Component {};

class Toggle : public Button {
 public:
  Event<bool> onValueChanged;

  bool IsOn() const { return on_; }
  void SwitchOn();

 private:
  void OnPointerClick() override;
  void Set(bool on);

  bool on_ = false;
};

}  // namespace vx
