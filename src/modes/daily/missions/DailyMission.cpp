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

void DailyMission::AddAnsweredCount() { CountOne(QuizMission::Counts::Answered); }

void DailyMission::AddCorrectCount() { CountOne(QuizMission::Counts::Correct); }

bool DailyMission::GetRewardState(int index) { return kQuizMissions.at(index).IsClaimed(); }

void DailyMission::SetRewardState(int index, bool state) { kQuizMissions.at(index).SetClaimed(state); }

void DailyMission::OnCreated() {
  CheckUpdate();
  // The entry button asks the rows, so they must know of a waiting reward before the popup is first opened.
  InitItems();
}

void DailyMission::CheckUpdate() {
  for (const QuizMission& mission : kQuizMissions) mission.Roll();
}

void DailyMission::InitItems() {
  for (const QuizMission& mission : kQuizMissions) items.at(mission.index)->Init(mission);
}

bool DailyMission::CheckComplete() const {
  return std::ranges::any_of(items, [](const auto& row) { return row->isComplete(); });
}

void DailyMission::Close() { PanelManager::single->CloseDailyMissionPanel(); }

}  // namespace vx
