// The daily quiz's button to its missions. It wears a dot and shakes while a reward waits.
#pragma once

#include "engine/motion/Animation.h"

namespace vx {

class DailyMissionEnter : public Component {
 public:
  Ref<Object> hotPoint;
  Ref<Animation> shake;

  void OnClick();

 private:
  void OnStarted() override;
  void OnFrame(float dt) override;
  void StopShake();
};

}  // namespace vx
