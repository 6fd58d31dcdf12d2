/*
 * Opens the calendar on today and decides whether the button wears its dot. Both go through
 * DailyChallenge::single, so the popup must exist by then.
 */
#include "modes/daily/entry/ChallengeBtn.h"

#include "modes/daily/calendar/DailyChallenge.h"
#include "shell/popups/PanelManager.h"

namespace vx {
namespace {

constexpr float kDotDelay = 0.05f;

}  // namespace

// The dot depends on the date and the chests, which DailyChallenge fills in when it is created.
void ChallengeBtn::OnStarted() { CallAfter(kDotDelay, &ChallengeBtn::SetHotPoint); }

void ChallengeBtn::SetHotPoint() {
  // Asks for `nowday`, not the selected day, which may be an earlier one.
  const int today = DailyHistory::GetHistoryWithDate(DailyHistory::year, DailyHistory::month, DailyHistory::nowday);
  hotPoint->SetActive(IsUnlocked() && (today == DailyHistory::kNotPlayed || DailyChallenge::single->HasReadyChest()));
}

void ChallengeBtn::Open() {
  DailyChallenge::Report_OnClickInterface();
  OpenDailyChallenge();
}

void ChallengeBtn::OpenDailyChallenge() {
  PanelManager::single->OpenDailyChallenge(0);
  DailyChallenge::single->SetActiveDay(DailyChallenge::nowday);
  DailyChallenge::isopen = true;
}

}  // namespace vx
