// Makes its object swallow taps, so that nothing behind it gets them.
#pragma once

#include "engine/scene/Object.h"

namespace vx {

class ActivityMask : public Component {
 private:
  void OnAttached() override { object().takesTaps = true; }
};

}  // namespace vx
