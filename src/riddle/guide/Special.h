// The intro of a special level: a panel pops up and shrinks away, and once per install a tip follows.
#pragma once

#include "engine/scene/Object.h"

namespace vx {

class Special : public Component {
 public:
  Ref<Object> panel;
  Ref<Object> Mask;      ///< dims the level behind the panel
  Ref<Object> showmask;  ///< the spotlight on the answer slots
  Ref<Object> Tips;      ///< the tip's bubble, with a label under it

  void Anim();
  void StartTips() { StartRoutine(&Special::ShowTips); }

 private:
  Routine PopPanel();
  Routine ShowTips();
};

}  // namespace vx
