// The short banner between two riddles of the daily word game.
#pragma once

#include "engine/scene/Object.h"

namespace vx {

class DailyChallengeBravo : public Component {
 public:
  Ref<Object> bravo;

  /// Pops the banner up, then lets it sink and fade.
  void BravoAnim();
};

}  // namespace vx
