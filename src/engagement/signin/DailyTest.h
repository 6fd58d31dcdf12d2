// A variant body of the classic sign-in panel: the player opens one of three boxes, which all hold the same.
#pragma once

#include <array>

#include "engagement/signin/DailyBox.h"
#include "platform/RunLocal.h"

namespace vx {

class DailyPanel;

class DailyTest : public Component {
 public:
  /// A draw stays in force for the rest of the run.
  static inline RunLocal<BoxReward> reward{BoxReward{25, 1, 1}};

  std::array<Ref<DailyBox>, 3> Boxes;
  Ref<DailyPanel> daily;

  /// Draws the reward of a sign-in day, counted from 1, and shows it on every box.
  void SetReward(int signday);
  /// Fades the other boxes out.
  void OnBoxClicked(int index);
  void Sign();
  void GetReward();
  void Close();

  /// A timing test: draws many numbers and drops them.
  static void test(int signday);
};

}  // namespace vx
