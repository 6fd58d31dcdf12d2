// The advert box that follows an activity chest. Their `index` counts from 0.
#pragma once

#include "engagement/chests/AdvertChest.h"
#include "engagement/missions/MissionControl.h"
#include "engagement/missions/MissionPanel.h"

namespace vx {

class ActivityAdBox : public AdvertChest {
 public:
  bool GetBoxState() const override {
    return !MissionControl::HasActivityADBoxState(index) || MissionControl::GetActivityADBoxState(index);
  }
  void SetBoxState(bool state) override { MissionControl::SetActivityADBoxState(index, state); }

 private:
  void AskForAdvert() override { MissionPanel::single->OnClickAdBox(index); }
};

}  // namespace vx
