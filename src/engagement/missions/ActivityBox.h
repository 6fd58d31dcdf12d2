// One of the three chests on the activity bar. Their `index` counts from 1.
#pragma once

#include "analytics/reporters/FlurryMsg.h"
#include "engagement/chests/MilestoneChest.h"
#include "engagement/missions/MissionControl.h"

namespace vx {

class ActivityBox : public MilestoneChest {
  int Coins() const override { return MissionControl::reward.at(index - 1); }

  void OnCollected() override {
    MissionControl::SetActivityBoxState(index, 1);
    FlurryMsg::Report_OnGetMissionReward(index + 1);
  }
};

}  // namespace vx
