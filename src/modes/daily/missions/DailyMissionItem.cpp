/*
 * Fills one row of the mission list from its table entry and pays the reward when the player
 * claims it. Init copies the index and target before anything else, because the claimed flag and
 * the progress are worked out from them. SetProgress then picks the button that shows. A claim
 * looks the mission up again by index, pays, stores the flag and runs SetProgress once more to
 * redraw the row.
 */
#include "modes/daily/missions/DailyMissionItem.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/language/LanguageService.h"
#include "core/state/DateCheck.h"
#include "modes/daily/missions/DailyMission.h"
#include "modes/daily/quiz/DailyItemButton.h"
#include "platform/Strings.h"
#include "shell/coins/CoinPanel.h"

namespace vx {
namespace {

// A daily mission reads as one day without asking for its window. For the others the cast drops
// the fraction and one is added, so 2.4 days read as 3 and anything under a day takes the singular
// text.
std::string TimeLeft(const QuizMission& mission) {
  const bool isDaily = mission.period == QuizMission::Period::Daily;
  const int days = isDaily ? 1 : static_cast<int>(DateCheck::RestTime(mission.WindowEnd()).TotalDays()) + 1;
  if (days == 1) return LanguageService::GetStringByKey("Buttom_Day");
  return strings::Filled(LanguageService::GetStringByKey("Buttom_Days"), {std::to_string(days)});
}

template <class ItemButton>
void GiveItems(int count) {
  // Runs for a count of zero too, since no mission pays more than one of the three kinds.
  ItemButton::AddItemCount(count);
  ItemButton::single->SetPrice();
}

}  // namespace

void DailyMissionItem::Init(const QuizMission& mission) {
  index = mission.index;
  SetTarget(mission.target);
  SetText(LanguageService::GetStringByKey(mission.TextKey()));
  SetIcon(static_cast<int>(mission.period));
  refreshTime->text = TimeLeft(mission);
  SetReward(mission.reward);
  SetProgress(mission.Count());
}

void DailyMissionItem::SetReward(const QuizMission::Reward& reward) {
  cointext->text = fmt::format("+{}", reward.coins);
  itemtext->text = fmt::format("+{}", reward.Items());
  itemtext->object().parent()->SetActive(reward.Items() != 0);
}

void DailyMissionItem::SetProgress(int count) {
  const bool isClaimed = IsClaimed();
  // A claimed row shows as full whatever the stored count is. Otherwise the count is capped: 13 of
  // 10 shows as 10/10, and 7 stays 7/10 with a fill of 0.7.
  value = isClaimed ? target : std::min(count, target);
  progress->text = fmt::format("{}/{}", value, target);
  progressImg->fill = static_cast<float>(value) / target;
  gobtn->SetActive(value < target);
  getbtn->SetActive(isComplete());
  greybtn->SetActive(isClaimed);
}

void DailyMissionItem::OnClickReward() {
  // A second tap stops here, because the first has stored the claimed flag.
  if (!isComplete()) return;
  const QuizMission& mission = kQuizMissions[index];
  CoinPanel::single->AddCoin_New(mission.reward.coins);
  GiveItems<TriviaDeleteBtn>(mission.reward.remove);
  GiveItems<TriviaResetBtn>(mission.reward.change);
  GiveItems<TriviaRightBtn>(mission.reward.right);
  // Has to precede SetProgress, which reads the flag to swap the claim button for the grey one.
  mission.SetClaimed(true);
  SetProgress(target);
}

void DailyMissionItem::Go() { DailyMission::single->Close(); }

}  // namespace vx
