// Keeps the buttons that are shown side by side and centred, as the advert and tip buttons come and go.
#pragma once

#include "engine/scene/Object.h"

namespace vx {

class BoosterRow : public Component {
 public:
  explicit BoosterRow(float pitch) : pitch_(pitch) {}

 private:
  void OnLateFrame() override;

  float pitch_;
};

}  // namespace vx
