// What boosters cost and how they are paid, in every letter mode.
#pragma once

namespace vx {

/// The last two buy the side words of an emoji level.
enum class Booster { Reveal, Remove, Tip, Skip, LeftWord, RightWord };

inline constexpr int kLastGuidedLevel = 2;

int PriceOf(Booster booster);
/// The player's stock; a missing key is created. Tips are never owned.
int OwnedItems(Booster booster);
void SetOwnedItems(Booster booster, int count);
bool IsTutorialOver();
/// While the tutorial runs and no more than two levels are reached.
bool AreBoostersFree();

bool CanPayFor(Booster booster, int itemNums);
/// Spends one of `itemNums` owned items, or else the price. False, with nothing spent, when the coins are short.
bool PayFor(Booster booster, int itemNums);

}  // namespace vx
