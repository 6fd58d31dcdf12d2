#include "modes/daily/quiz/DailyItemButton.h"

#include "modes/daily/quiz/TriviaControl.h"
#include "services/ads/ADloading.h"
#include "services/ads/AdManager.h"

namespace vx {
namespace {

struct Help {
  void (TriviaControl::*use)();
  RewardId advert;
  int advertItems;
};
/// In the order of QuizItem.
constexpr Help kHelps[]{{&TriviaControl::RemoveTwoOption, RewardId::QuizDelete, 2},
                        {&TriviaControl::ChangeQuestion, RewardId::QuizReset, 3},
                        {&TriviaControl::ChooseAnswer, RewardId::QuizRight, 1}};

const Help& HelpOf(QuizItem item) { return kHelps[static_cast<int>(item)]; }

}  // namespace

void DailyItemButton::OnCreated() { RewardTable::OnPayout(HelpOf(item).advert, *this, &DailyItemButton::PayReward); }

void DailyItemButton::OnClick() {
  if (StockOf(item) == 0) return WatchAd();
  (*TriviaControl::single.*HelpOf(item).use)();
  SetPrice();
}

void DailyItemButton::WatchAd() {
  if (AdManager::_instance->rewardedAdIsLoaded()) {
    AdManager::_instance->UserChoseToWatchAd(HelpOf(item).advert);
  } else {
    ADloading::single->WaitingForRewardAD(*this, &DailyItemButton::WatchAd);
  }
}

void DailyItemButton::PayReward() {
  // A right answer is given at once. Between two questions that would be refused, so it is kept as an item.
  if (item == QuizItem::DailyRight && TriviaControl::single->IsOpen()) return TriviaControl::single->ChooseAnswer();
  AfterWatchAd();
}

void DailyItemButton::AfterWatchAd() {
  AddStock(item, HelpOf(item).advertItems);
  SetPrice();
}

}  // namespace vx
