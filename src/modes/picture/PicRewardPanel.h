// Nine chests and three keys: each key opens a chest of coins, and a video gives three more.
#pragma once

#include <array>

#include "modes/picture/PicKeyItem.h"
#include "modes/picture/PicRewardBox.h"
#include "shell/popups/Popup.h"

namespace vx {

class PicRewardPanel : public Popup<PicRewardPanel, PopupId::PicReward> {
 public:
  static constexpr int kChests = 9;
  static constexpr int kKeys = 3;

  int level = 0;  ///< the first levels have fixed rewards
  std::vector<Ref<PicRewardBox>> rewardBoxes;
  Ref<PicKeyItem> picKeyItem;
  Ref<Label> totalRewardText;
  // What is offered once the keys have run out, with and without a video.
  Ref<Object> btn_AD;
  Ref<Object> btn_noAD;

  /// The coins of a drawn chest, for a roll from 0 to 99.
  static int RewardFor(int roll);

  void Open();
  void Close();
  bool CanOpenBox() const { return keyCount > 0 && boxCount < kChests; }
  /// Spends a key, and returns the coins that it wins.
  int OnOpenBox();
  void OnClickAD();
  void OnADReward();
  /// Collects the total and goes home.
  void GetReward();

 private:
  void OnCreated() override;
  void OnClosedByBackKey() override { ResetBox(); }

  void SetReward();
  void SetKeyCount(int count);
  void SetTotalReward();
  void ShowButton();
  void ResetBox();
  void BackToHome();

  std::array<int, kChests> rewardArr{};  // in the order of opening, whichever chests are chosen
  int keyCount = 0;
  int boxCount = 0;
  int totalreward = 0;
};

}  // namespace vx
