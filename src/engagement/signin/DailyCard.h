// One card of the daily sign-in. It breathes face down until a tap or an advert turns it.
#pragma once

#include <vector>

#include "engine/motion/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vx {

class DailyCard : public Component {
 public:
  Ref<Image> card;
  std::vector<Sprite> cardSprites;  ///< from its back to its face
  Ref<Object> rewardObj;            ///< the coins on its face
  Ref<Label> rewardText;
  Ref<Object> adMark;
  Ref<Particles> burst;  ///< as the coins appear

  bool IsTurned() const { return gotReward; }

  void InitCard(int idx);
  void SetNeedWatchAd(bool need);
  void SetReward(int count);
  void BreatheAnim();
  void OnClick();
  void ShowCardAndGetReward();
  void AddReward();
  /// Turns it with a fresh draw that does not count towards the sum.
  void JustShowCard();

 private:
  void OnPointerClick() override;
  void Turn();
  Routine Breathe();
  Routine TurnAnim();

  int rewardCount = 0;
  bool needWatchAds = false;
  bool gotReward = false;
  int index = 0;
};

}  // namespace vx
