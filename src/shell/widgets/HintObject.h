// A short notice that stays for a moment and fades away. Its object starts hidden.
#pragma once

#include <string>

#include "engine/ui/Label.h"

namespace vx {

class HintObject : public Component {
 public:
  Ref<Label> hintText;

  void SetText(std::string text) { hintText->text = std::move(text); }
  /// Fades after `dt` seconds. A notice that is still showing starts over.
  void Show(float dt);
  void ShowAgain();

 private:
  Tween tween;
  float delay_ = 0;
};

}  // namespace vx
