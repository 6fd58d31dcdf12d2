// The home scene's way into the trivia mode, for the players of its experiment group.
#pragma once

#include "engine/scene/Object.h"

namespace vx {

class HintObject;

class TriviaModeBtn : public Component {
 public:
  Ref<HintObject> hintObj;  ///< says when the mode unlocks

  void OnClick();

 private:
  void OnCreated() override;
};

}  // namespace vx
