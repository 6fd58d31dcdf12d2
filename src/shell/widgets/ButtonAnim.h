// Press feedback: a button gives way a little under the finger.
#pragma once

#include "engine/scene/Object.h"

namespace vx {

class ButtonAnim : public Component {
 public:
  Ref<Object> target;  ///< its own object when unset
  float s = 0.95f;     ///< the pressed share of the rest scale
  float s0 = 0;        ///< the rest scale

 protected:
  void OnCreated() override;
  void OnPointerDown() override { ScaleToShare(s); }
  void OnPointerUp() override { ScaleToShare(1); }
  void OnPointerExit() override { ScaleToShare(1); }

 private:
  void ScaleToShare(float share);
};

}  // namespace vx
