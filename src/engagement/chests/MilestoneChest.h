// A chest on a progress bar. It is locked, then ready, then collected; its advert chest then stands in its place until
// that is used. The month's chests and the activity chests are of this kind.
#pragma once

#include "engine/motion/Animation.h"
#include "engine/ui/Image.h"

namespace vx {

class AdvertChest;

class MilestoneChest : public Component {
 public:
  Ref<Image> boxImg;
  Sprite box_unact, box_active, box_got;
  Ref<Object> condition;  ///< the label of its threshold
  Ref<Animation> shake;
  Ref<Object> roundEffect;  ///< shown while it is ready
  Ref<AdvertChest> adBox;
  int index = 0;
  bool boxActive = false;  ///< ready to collect

  void state_unact() { Wear(box_unact, false); }
  void state_active();
  void state_got();
  /// Gives way to the advert chest while that is on offer.
  void ShowAdBox();
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  virtual void Anim();
  void OnClick();

 protected:
  virtual int Coins() const = 0;
  /// Stores and reports that it was collected.
  virtual void OnCollected() = 0;

 private:
  /// Being hidden stops the shake.
  void OnShown() override;
  void Wear(const Sprite& look, bool isReady);
  void SetShown(bool shown);
};

}  // namespace vx
