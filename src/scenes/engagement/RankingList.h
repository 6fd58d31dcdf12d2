// The leaderboard in the ranking variant of the level-complete panel.
#pragma once

namespace vx {

class Object;
class RankingPanel;

/// Six rows high, centred at the height `y` of `card`, and hidden until a pass shows it.
RankingPanel& BuildRankingList(Object& card, float y);

}  // namespace vx
