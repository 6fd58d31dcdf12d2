// The simulated leaderboard of the level-complete panel. It opens at the player's old rank; then a copy of that row
// lifts off, the list scrolls under it to the new rank, and the overtaken rows make room.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Object.h"

namespace vx {

class RankItem;
class UIScrollControl;

class RankingPanel : public Component {
 public:
  static constexpr float kRowHeight = 135;
  static constexpr int listCount = 30000;

  static inline Ref<RankingPanel> single;

  Ref<UIScrollControl> scrollControl;
  Template rankItem;
  Ref<Object> testobj;
  /// The pass has just raised the level count, which the player's row shows only once it moves.
  bool hasReward = false;

  /// With `updaterank` the player climbs.
  void InitRankPanel(bool updaterank);
  void Init(int index, Object& row);

  // For testers: climbs a hundred places, or one.
  void Test() { RunTest(100); }
  void Testone() { RunTest(1); }

 private:
  void OnCreated() override;
  void OnHidden() override;

  void Open(std::function<void()> changePoints);
  void RunTest(int places);
  Routine Climb(int target);
  void LiftOwnRow();
  void ShowPassingRank(int target);
  Routine MoveUnderList(int target);
  /// Puts the player's real row in place of the copy.
  void Settle();
  void StopMoving();
  /// Where the player's row lies in the panel when the list rests at that rank.
  float HeightOfOwnRow(int rank) const;
  std::vector<RankItem*> Rows() const;

  int nowRankIndex = 3;    // by which the rows are filled; the old rank until the climb has ended
  bool autoChange = true;  // false while the copy stands in for the player's row
  Ref<RankItem> fakeObj;
  Tween fade_;
  std::vector<Tween> moves_;
};

}  // namespace vx
