// Spreads out the letters and lines of the label on its object.
#pragma once

#include "engine/ui/Label.h"

namespace vx {

class Spacing : public Component {
 public:
  float spacing_x = 0;
  float spacing_y = 0;

 private:
  void OnShown() override {
    const Ref<Label> label = object().Get<Label>();
    label->style.letterSpacing = spacing_x;
    label->style.lineSpacing = spacing_y;
  }
};

}  // namespace vx
