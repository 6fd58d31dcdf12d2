// The English riddles that these tests play, and short looks at the running level.
#pragma once

#include <gmock/gmock.h>

#include "riddle/board/ValueParent.h"
#include "riddle/level/GameControl.h"
#include "support/Board.h"

namespace vx::riddles {

inline constexpr int kSock = 11;
inline constexpr int kCandle = 12;
inline constexpr int kOnion = 13;
inline constexpr int kIceCream = 15;
inline constexpr int kYoYo = 19;

inline Valuebtn& Slot(int i) { return *ValueParent::single->valueList.at(i); }

/// Until the level is dealt and has settled.
inline void WaitForLevel(Play& game, int level) {
  game.WaitUntil("level " + std::to_string(level), [&] {
    return GameControl::single && !GameControl::single->IsChangingLevel() &&
           game.Shows("Level " + std::to_string(level));
  });
  game.Wait(1);
}

}  // namespace vx::riddles
