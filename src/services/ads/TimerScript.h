// The clock that spaces interstitials. The modes read its flag and reset it after each one they show.
#pragma once

#include "engine/scene/Component.h"
#include "platform/RunLocal.h"

namespace vx {

class TimerScript : public Component {
 public:
  /// Seconds between interstitials.
  static constexpr float dt = 30;

  static inline Ref<TimerScript> _instance;
  /// An interstitial may be shown.
  static inline RunLocal<bool> hasInterAd;

  void ResetTimer();

 private:
  void OnStarted() override { BecomeRunLong(_instance); }
  void OnFrame(float seconds) override;

  float timer = 0;
};

}  // namespace vx
