// Marks the start, the middle and the end of the keyframe animation on its object.
#pragma once

#include "engine/Event.h"
#include "engine/motion/Animation.h"

namespace vx {

class AnimationEventScript : public Component {
 public:
  Event<> onAnimationEnd;

  void Play();

 private:
  void OnCreated() override;
  void OnHidden() override;
  void OnDestroyed() override;
  void StartEvent();
  void HalfEvent();
  void EndEvent();

  Ref<Animation> animation;
};

}  // namespace vx
