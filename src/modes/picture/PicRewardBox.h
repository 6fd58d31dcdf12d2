// One of the nine chests of the picture mode's chest panel.
#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vx {

class PicRewardPanel;

class PicRewardBox : public Component {
 public:
  Ref<PicRewardPanel> rewardPanel;
  Ref<Image> boxImg;
  std::vector<Sprite> boxSprites;  ///< from shut to open
  Ref<Object> coinItem;            ///< what it held; transparent while it is shut
  Ref<Image> coinimg;
  Sprite coin_normal;
  Sprite coin_full;
  Ref<Label> rewardText;

  bool isOpened = false;

  /// The tap.
  void BoxOpenAnim();
  void Reset();

 private:
  Routine LiftLid();

  Tween fade_;
};

}  // namespace vx
