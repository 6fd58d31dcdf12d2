// Fetches the update notice while the game loads.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class GetUpdateJson : public Component {
 private:
  void OnStarted() override { StartRoutine(&GetUpdateJson::GetJsonCo); }
  Routine GetJsonCo();
};

}  // namespace vx
