// A small reward that is stored without any display.
#pragma once

#include "core/state/GameCommon.h"

namespace vx {

struct GetCoin {
  static constexpr int coin = 10;

  static void Reward() { GameCommon::AddCoin(coin); }
};

}  // namespace vx
