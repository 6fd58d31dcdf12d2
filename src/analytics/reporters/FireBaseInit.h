// Runs the analytics service's readiness check, and releases the waiting events once it has passed.
#pragma once

#include "engine/scene/Component.h"
#include "platform/RunLocal.h"

namespace vx {

class FireBaseInit : public Component {
 public:
  /// For the game thread only, like the events that wait for it.
  static inline RunLocal<bool> firebaseIsReadyToBeUsed;

 private:
  void OnCreated() override;
};

}  // namespace vx
