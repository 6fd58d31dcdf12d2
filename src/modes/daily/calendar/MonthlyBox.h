// One of the four chests that the month's stars open.
#pragma once

#include "engagement/chests/MilestoneChest.h"

namespace vx {

class MonthlyBox : public MilestoneChest {
 public:
  void Anim() override;

 private:
  int Coins() const override;
  void OnCollected() override;
};

}  // namespace vx
