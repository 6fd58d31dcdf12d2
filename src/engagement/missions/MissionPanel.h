// The mission board: the day's missions in a scrolling list, under the activity bar with its three chests.
#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "shell/popups/Popup.h"

namespace vx {

class AdvertChest;
class MilestoneChest;
class MissionItem;
class ScrollView;
struct Mission;

class MissionPanel : public Popup<MissionPanel, PopupId::Mission> {
 public:
  static constexpr int kAdvertCoins = 20;

  std::vector<Ref<MissionItem>> MissionItems;
  std::vector<Ref<MilestoneChest>> Boxes;
  std::vector<Ref<AdvertChest>> AdBoxes;
  Ref<Image> Activity_slider;
  Ref<Object> body;  ///< slides in from where the scene put it
  Ref<ScrollView> list;

  /// Refreshes the rows, and moves the bar, which readies each chest as it gets there.
  void UpdatePanel(std::vector<Mission>& missions_list, int now_Activity, int target_Activity);
  /// The same with the day's missions and activity.
  void UpdatePanel();
  /// Whether a mission can be claimed or a chest opened.
  bool HasReward() const;

  void SetAdReward();
  void OnClickAdBox(int adBox);
  void EarnAdBoxReward();
  void Close();

 private:
  void OnCreated() override;
  void OnShown() override;
  void UpdateChests();
  void ScrollToClaimable();

  int index = 0;  // of the advert box that waits for its advert
  Vec2 entrance_{};
  Tween barMove_;
};

}  // namespace vx
