// Makes a line blink for as long as its object is shown.
#pragma once

#include "engine/ui/Image.h"

namespace vx {

class lineflash : public Component {
 public:
  Ref<Image> line;

 private:
  void OnShown() override { StartRoutine(&lineflash::Flash); }
  Routine Flash();
};

}  // namespace vx
