// The two ways on from a trivia round that was given up: a new round, or home.
#pragma once

#include "engine/scene/Object.h"

namespace vx {

class FailButton : public Component {
 public:
  Ref<Object> daoju;  ///< pinyin for "items": their bar is hidden meanwhile
  Ref<Object> retry;  ///< pulses
  Curve ease;         ///< of the pulse

  void TryAgain();
  void Home();

 private:
  void OnShown() override;
  void OnHidden() override;

  Tween tween;
};

}  // namespace vx
