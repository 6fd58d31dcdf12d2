// Keeps the children that are shown side by side and centred, as others come and go.
#pragma once

#include <map>

#include "engine/scene/Object.h"

namespace vx {

class CentredRow : public Component {
 public:
  explicit CentredRow(float pitch) : pitch_(pitch) {}

 private:
  void OnLateFrame() override;

  float pitch_;
  // A child that shrinks away for a moment keeps its room, so that the others do not move under the finger.
  std::map<const Object*, float> largestScale_;
};

}  // namespace vx
