/*
 * Advances the quiz missions and fills the rows that show them. The progress is reached through
 * kQuizMissions, and `items` holds only its display, so the static counters work without the
 * popup. Several windows run side by side: one answer advances each mission of its kind, whatever
 * the period.
 */
#include "modes/daily/missions/DailyMission.h"

#include <algorithm>

#include "modes/daily/missions/DailyMissionItem.h"
#include "shell/popups/PanelManager.h"

namespace vx {
namespace {

void CountOne(QuizMission::Counts counts) {
  for (const QuizMission& mission : kQuizMissions) {
    if (mission.counts == counts) mission.CountOne();
  }
}

}  // namespace

const QuizMission& DailyMission::Of(QuizMission::Counts counts, QuizMission::Period period) {
  // The result is dereferenced at once, so kQuizMissions must hold a mission for every pair asked
  // for.
  return *std::ranges::find_if(
      kQuizMissions, [=](const QuizMission& mission) { return mission.counts == counts && mission.period == period; });
}

void DailyMission::AddAnsweredCount() { CountOne(Answered); }

// Leaves the Answered missions as they are; a right answer advances those only through
// AddAnsweredCount.
void DailyMission::AddCorrectCount() { CountOne(Correct); }

bool DailyMission::GetRewardState(int index) { return kQuizMissions.at(index).IsClaimed(); }

void DailyMission::SetRewardState(int index, bool state) { kQuizMissions.at(index).SetClaimed(state); }

void DailyMission::OnCreated() {
  // Rolling comes first, so that the rows are not filled from a window that has ended.
  CheckUpdate();
  // The entry button asks the rows, so they must know of a waiting reward before the popup is first opened.
  InitItems();
}

void DailyMission::CheckUpdate() {
  CheckRewardDate_Daily();
  CheckRewardDate_Weekly();
  CheckRewardDate_Monthly();
}

void DailyMission::Roll(QuizMission::Period period) {
  Of(Answered, period).Roll();
  Of(Correct, period).Roll();
}

void DailyMission::InitItems() {
  // The mission's own index picks the row, not its place in the table; at() throws if `items` is
  // too short.
  for (const QuizMission& mission : kQuizMissions) items.at(mission.index)->Init(mission);
}

bool DailyMission::CheckComplete() const {
  return std::ranges::any_of(items, [](const auto& row) { return row->isComplete(); });
}

void DailyMission::Close() { PanelManager::single->CloseDailyMissionPanel(); }

}  // namespace vx
