// The advert chest that follows a month chest.
#pragma once

#include "engagement/chests/AdvertChest.h"
#include "modes/daily/calendar/DailyChallenge.h"

namespace vx {

class DailyChallengeAdbox : public AdvertChest {
 public:
  bool GetBoxState() const override {
    return !DailyHistory::HasADBoxState(index) || DailyHistory::GetADBoxState(index);
  }
  void SetBoxState(bool state) override { DailyHistory::SetADBoxState(index, state); }

 private:
  void AskForAdvert() override { DailyChallenge::single->OnClickAdBox(index); }
};

}  // namespace vx
