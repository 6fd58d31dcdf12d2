/*
 * Shows the day's missions and activity, and hands out the advert boxes' rewards. UpdatePanel
 * redraws the rows and starts the bar, whose steps call UpdateChests, so a chest changes when the
 * bar reaches it and not before. A click on an advert box is remembered in `index` until the
 * payout callback calls EarnAdBoxReward.
 */
#include "engagement/missions/MissionPanel.h"

#include <algorithm>
#include <cmath>

#include "analytics/reporters/FlurryMsg.h"
#include "core/device/AudioManager.h"
#include "engagement/chests/AdvertChest.h"
#include "engagement/chests/MilestoneChest.h"
#include "engagement/missions/MissionControl.h"
#include "engagement/missions/MissionItem.h"
#include "engine/ui/ScrollView.h"
#include "services/ads/AdManager.h"
#include "shell/popups/PanelManager.h"

namespace vx {
namespace {

constexpr float kBarTime = 0.25f;
/// The scroll position that shows the first, the second and any later row.
constexpr float kScrollToRow[]{1, 0.35f, 0};

// Both sides are cast, as whole numbers would turn 30 / 100 into 0. Activity beyond the full
// amount still gives a full bar.
float BarFill(int activity, int full) {
  return std::min(1.0f, static_cast<float>(activity) / static_cast<float>(full));
}

}  // namespace

void MissionPanel::OnCreated() {
  RewardTable::OnPayout(RewardId::ActivityChest, *this, &MissionPanel::EarnAdBoxReward);
  SetAdReward();
  Activity_slider->fill = BarFill(MissionControl::now_Activity, MissionControl::max_Activity);
  // Has to be taken before the first slide, since OnShown moves the body away and returns it here
  // for each showing.
  entrance_ = body->position;
}

void MissionPanel::OnShown() {
  UpdatePanel();
  body->position = entrance_;
  MoveTo(body, {}, kPopupTime).Ease(Ease::OutBack).OnStep([this] { ScrollToClaimable(); });
}

void MissionPanel::ScrollToClaimable() {
  const std::vector<Mission>& missions = MissionControl::mission_list;
  const auto first = std::ranges::find_if(missions, &Mission::IsClaimable);
  // With nothing to claim, the list shows its top.
  const auto row = first == missions.end() ? 0 : first - missions.begin();
  // A claimable fifth mission has row 4, which is cut to 2 and so scrolls to 0, the end of the
  // list.
  list->SetVerticalPosition(kScrollToRow[std::min(row, std::ssize(kScrollToRow) - 1)]);
}

void MissionPanel::UpdatePanel() {
  UpdatePanel(*MissionControl::mission_list, MissionControl::now_Activity, MissionControl::max_Activity);
}

void MissionPanel::UpdatePanel(std::vector<Mission>& missions_list, int now_Activity, int target_Activity) {
  if (missions_list.empty()) return;
  // An earlier move still under way would go on pulling the bar towards its old value.
  barMove_.Kill();
  barMove_ =
      FillTo(Activity_slider, BarFill(now_Activity, target_Activity), kBarTime).OnStep([this] { UpdateChests(); });
  // Needs at least as many rows as missions, as at() throws beyond the last one.
  for (std::size_t row = 0; row < missions_list.size(); ++row) MissionItems.at(row)->Init(missions_list[row]);
}

void MissionPanel::UpdateChests() {
  // Rounded, since a fill of 0.7 may fall a hair short of 70 points.
  const long points = std::lround(Activity_slider->fill * MissionControl::max_Activity);
  for (const Ref<MilestoneChest>& box : Boxes) {
    // Chests are numbered from 1, the points from 0. With the bar at 70, chests 1 and 2 go on and
    // chest 3, which needs 100, is left as it is.
    if (points < MissionControl::reward_points.at(box->index - 1)) continue;
    MissionControl::GetActivityBoxState(box->index) != 0 ? box->state_got() : box->state_active();
  }
}

bool MissionPanel::HasReward() const {
  return std::ranges::any_of(*MissionControl::mission_list, &Mission::IsClaimable) ||
         std::ranges::any_of(Boxes, [](const Ref<MilestoneChest>& box) { return box->boxActive; });
}

void MissionPanel::SetAdReward() {
  for (const Ref<AdvertChest>& box : AdBoxes) box->SetReward(kAdvertCoins);
}

void MissionPanel::OnClickAdBox(int adBox) {
  // The payout callback takes no argument, so the box has to be noted before the advert is asked
  // for.
  index = adBox;
  FlurryMsg::OnVideoAdsOpen(VideoSource::Activity);
  AdManager::_instance->UserChoseToWatchAd(RewardId::ActivityChest);
}

void MissionPanel::EarnAdBoxReward() {
  AdBoxes.at(index)->Earn();
  // That advert may have moved a mission on.
  UpdatePanel();
}

void MissionPanel::Close() {
  AudioManager::PlayClick();
  PanelManager::single->CloseMissionPanel();
}

}  // namespace vx
