// One day's cell on the seven-day sign-in panel.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vx {

class DailyReward : public Component {
 public:
  Ref<Image> bgImg;
  Ref<Label> dayText;
  Ref<Label> todayText;
  Ref<Label> rewardCount;
  Sprite dayImg;
  Sprite todayImg;
  Ref<Image> coin;
  Ref<Image> gou;  ///< the tick

  void SetDailyReward(int reward);
  void SetToday();
  void SetPastDay();

 private:
  void SetBackground(const Sprite& sprite);
};

}  // namespace vx
