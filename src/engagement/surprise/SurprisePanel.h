// Offers a player who is short of coins a chest for one rewarded advert, at most once for each level start.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/popups/Popup.h"

namespace vx {

class Animation;
class AnimationEventScript;

class SurprisePanel : public Popup<SurprisePanel, PopupId::Surprise> {
 public:
  Ref<AnimationEventScript> boxAnimEvent;  ///< the chest's opening
  Ref<Image> boxImg;                       ///< which that leaves open
  Ref<Label> rewardTxt;
  Ref<Object> close;
  Ref<Animation> adbtn;

  /// The chests paid so far.
  static int adcount();

  /// Draws a new chest, and offers it once the level's own popups have had their turn.
  void OnLevelStart();
  void ResetBox();
  void InitRewardCount();
  /// Safe at any time: it does nothing unless the chest is due.
  void Open();
  void OnClickAD();
  void OnAdCallback();
  void GetReward();
  void OnClickClose();
  void Close();

 private:
  void OnCreated() override;
  void OnShown() override { boxImg->sprite = closedBox_; }
  void OnHidden() override;
  void OnClosedByBackKey() override { gotReward = true; }
  bool CanWatch() const;

  int rewardCount = 0;
  bool gotReward = false;   // this level start's chest is used up
  bool owesCoins_ = false;  // from the advert's reward until the chest has opened
  Sprite closedBox_;
};

}  // namespace vx
