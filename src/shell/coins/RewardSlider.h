// The progress bar toward the chest. During a gain its second fill keeps the old level while the main one runs ahead.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vx {

class RewardSlider : public Component {
 public:
  Ref<Image> main_Img;
  Ref<Image> sub_Img;
  Ref<Image> handle;  ///< its parent stands at the left end of the bar
  Ref<Label> text;

  void SetText(int count, int per);
  void InitProgress(float pg);
  void SetProgress(float pg);

  // For a routine of the panel: the bar glides there, ever more slowly.
  Routine Fill(float goal);
  /// Down to `floor`, which is empty by default.
  Routine Drain(float floor = 0);

 private:
  Routine Glide(float goal, float nearEnough);
};

}  // namespace vx
