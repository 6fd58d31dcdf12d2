// What images and labels share: a colour, which tweens can fade.
#pragma once

#include "engine/Color.h"
#include "engine/scene/Object.h"

namespace vx {

class Graphic : public Component {
 public:
  Color color = kWhite;
};

}  // namespace vx
