// Shows the button that empties the board only while there is something to take back.
#pragma once

#include "engine/scene/Object.h"

namespace vx {

class ClearButton : public Component {
 public:
  Ref<Object> button;  ///< under this component's object

 private:
  void OnLateFrame() override;
};

}  // namespace vx
