// What the level screens ask of the rest of the game.
#pragma once

#include "engine/Hook.h"

namespace vx {

struct LevelHooks {
  static inline Hook<void()> addPictureTicket;
};

}  // namespace vx
