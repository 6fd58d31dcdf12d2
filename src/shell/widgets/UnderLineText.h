// Fills its own label with as many underscores as it takes to underline another.
#pragma once

#include "engine/ui/Label.h"

namespace vx {

class UnderLineText : public Component {
 public:
  Ref<Label> targetText;

  static int UnderscoresFor(float textWidth, float underscoreWidth);

 private:
  void OnShown() override;
};

}  // namespace vx
