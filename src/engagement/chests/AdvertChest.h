// The chest that follows a collected milestone chest, and pays once more for a rewarded advert.
#pragma once

#include "engine/ui/Label.h"

namespace vx {

class MilestoneChest;

class AdvertChest : public Component {
 public:
  Ref<MilestoneChest> chest;
  Ref<Label> rewardTxt;
  int index = 0;

  void SetReward(int coins);
  int GetRewardCount() const { return reward; }
  /// Whether it is still on offer.
  virtual bool GetBoxState() const = 0;
  virtual void SetBoxState(bool state) = 0;

  void OnClick();
  /// The advert was watched: pays, and gives the place back to the collected chest.
  void Earn();
  void Hide() { object().SetActive(false); }

 protected:
  virtual void AskForAdvert() = 0;

 private:
  int reward = 0;
};

}  // namespace vx
