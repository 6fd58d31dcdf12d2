// One of the three gift boxes of DailyTest.
#pragma once

#include <array>
#include <vector>

#include "engagement/signin/SignInRewards.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vx {

class DailyTest;

class DailyBox : public Component {
 public:
  int index = 0;
  Ref<Image> box;
  std::vector<Sprite> animList;  ///< its opening
  Ref<Object> reward;
  Ref<DailyTest> dailyTest;
  // Rays of light (hikari).
  Ref<Image> hikari;
  Ref<Image> hikari2;
  Ref<Image> rwdIcon;
  Ref<Label> rwdNum;
  std::array<Sprite, kPrizeKinds> icons;  ///< by Prize

  /// Shows the first prize that it holds.
  void InitReward(const BoxReward& contents);
  void OnClick();
  void Hide();

 private:
  void OnPointerClick() override { OnClick(); }
  Routine Open();
  Routine PlayFrames();
};

}  // namespace vx
