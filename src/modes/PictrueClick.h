// Lets a tap on a level's picture show it enlarged.
#pragma once

#include "engine/ui/Image.h"

namespace vx {

class PictrueClick : public Component {
 public:
  Ref<Object> shower;  ///< the enlarged view
  Ref<Image> showerImg;

 private:
  void OnAttached() override { object().takesTaps = true; }
  void OnPointerClick() override;
};

}  // namespace vx
