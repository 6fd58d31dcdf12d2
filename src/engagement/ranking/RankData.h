// The player's standing in the simulated ranking: points that shrink with each new level, and are shown as the rank.
#pragma once

namespace vx {

class RankData {
 public:
  static float rankPoint();
  static int levelCount();
  /// 1 is the best.
  static int GetNowRankIndex();

  static void AddLevelCount();
  /// The more levels a player has passed, the slower the climb.
  static void UpdateRankPoint(int level);
  static void UpdateRankPoint_Test(int places);
};

}  // namespace vx
