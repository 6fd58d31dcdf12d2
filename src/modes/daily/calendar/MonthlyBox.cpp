/*
 * Ties a milestone chest to the month: its index picks the coins from DailyChallenge's rewards and
 * the stored state to change.
 */
#include "modes/daily/calendar/MonthlyBox.h"

#include "modes/daily/calendar/DailyChallenge.h"
#include "platform/Log.h"

namespace vx {

void MonthlyBox::Anim() {
  Log::Info("box anim {}", index);
  MilestoneChest::Anim();
}

int MonthlyBox::Coins() const { return DailyChallenge::reward[index]; }

void MonthlyBox::OnCollected() {
  // False is kept as a state of its own, by which SetMonthlyBoxState knows a collected chest from
  // one just reached.
  DailyChallenge::SetBoxState(index, false);
  DailyChallenge::Report_MonthlyBoxReceive(Coins());
}

}  // namespace vx
