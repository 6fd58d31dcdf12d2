// Keeps the keys from the rest of the scene while its object is shown, and reports the back key. It is for screens
// that the panel manager does not know.
#pragma once

#include "engine/Event.h"
#include "engine/scene/Component.h"

namespace vx {

class BackKey : public Component {
 public:
  Event<> onPressed;

 private:
  void OnShown() override;
  void OnHidden() override;
  void OnFrame(float dt) override;
};

}  // namespace vx
