// Keeps the children that are shown side by side and centred, as others come and go.
#pragma once

#include "engine/scene/Object.h"

namespace vx {

class CentredRow : public Component {
 public:
  explicit CentredRow(float pitch) : pitch_(pitch) {}

 private:
  void OnLateFrame() override;

  float pitch_;
};

}  // namespace vx
