// One line of text that the player types. A tap starts the editing; Enter, the back key or a tap elsewhere ends it.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/ui/Label.h"

namespace vx {

class InputField : public Component {
 public:
  Ref<Label> label;
  std::string text;
  int characterLimit = 16;
  Event<> onValueChanged;
  Event<> onEndEdit;

  void Focus();

 private:
  void OnAttached() override { object().takesTaps = true; }
  void OnPointerClick() override { Focus(); }
  void OnFrame(float dt) override;
  void OnHidden() override { EndEdit(); }
  void Edit();
  void EndEdit();

  bool editing_ = false;
};

}  // namespace vx
