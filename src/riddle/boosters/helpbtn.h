// The base of the booster buttons: it gives way under the finger, and redraws itself at every level start.
#pragma once

#include "engine/ui/Image.h"
#include "shell/widgets/ButtonAnim.h"

namespace vx {

class helpbtn : public ButtonAnim {
 public:
  Ref<Image> button;
  Sprite gray;
  Sprite normal;
  Ref<Object> coin;  ///< the price badge

  virtual void Click() {}
  virtual void reset() {}

 protected:
  void OnCreated() override;
  void OnPointerClick() override { Click(); }
};

}  // namespace vx
