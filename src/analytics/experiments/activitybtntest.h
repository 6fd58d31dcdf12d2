// What is left of an experiment with two mission-board buttons: the second one won.
#pragma once

#include "engine/Hook.h"
#include "engine/scene/Object.h"

namespace vx {

class activitybtntest : public Component {
 public:
  /// Makes the button on this object the one that the game shows. The mission board answers.
  static inline Hook<void(Object& button)> publishButton;

  Ref<Object> btn1;
  Ref<Object> btn2;

 private:
  void OnCreated() override {
    publishButton(*btn2);
    btn1->SetActive(false);
  }
};

}  // namespace vx
