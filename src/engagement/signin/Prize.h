// What the gift boxes and the sign-in wheel pay: coins or one of the two hint items.
#pragma once

#include <string>

namespace vx {

enum class Prize { Coins, Magnifier, Trash };
inline constexpr int kPrizeKinds = 3;

/// Coins fly from the middle of the screen; items go straight to the player's stock.
void PayPrize(Prize prize, int count);

/// "x25"
inline std::string TimesText(int count) { return "x" + std::to_string(count); }

}  // namespace vx
