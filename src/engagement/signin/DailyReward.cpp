/*
 * Switches a day's cell between its looks: a past day is tinted and swaps its reward for the tick,
 * while today keeps the reward label, which DailyPanel rewrites when the coins are multiplied.
 */
#include "engagement/signin/DailyReward.h"

#include "engagement/signin/Prize.h"

namespace vx {
namespace {

constexpr Color kPastTint{0.7f, 0.7f, 0.7f, 1};

}  // namespace

void DailyReward::SetDailyReward(int reward) { rewardCount->text = TimesText(reward); }

void DailyReward::SetToday() {
  dayText->object().SetActive(false);
  todayText->object().SetActive(true);
  SetBackground(todayImg);
}

void DailyReward::SetPastDay() {
  SetBackground(dayImg);
  bgImg->color = coin->color = kPastTint;
  gou->object().SetActive(true);
  rewardCount->object().SetActive(false);
}

void DailyReward::SetBackground(const Sprite& sprite) {
  // The two backgrounds may differ in size, so the image is resized after each change.
  bgImg->sprite = sprite;
  bgImg->SetNativeSize();
}

}  // namespace vx
