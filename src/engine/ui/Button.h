// Makes its object take taps, and raises an event for each.
#pragma once

#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace vx {

class Button : public Component {
 public:
  /// While false, no component of the object hears of taps.
  bool interactable = true;
  Event<> onClick;

 protected:
  void OnAttached() override { object().takesTaps = true; }
  void OnPointerClick() override { onClick.Raise(); }
};

}  // namespace vx
