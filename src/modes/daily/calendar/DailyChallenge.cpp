/*
 * Fills the calendar from the clock, moves the selection between days, offers either the start or
 * the retry button, and opens the month's chests by the star total. The date and the selected day
 * live in static fields of DailyHistory that the cells read too, so they are set before the grid
 * is built. Closing fades the popup out, and only then tells the manager and clears `isopen`.
 */
#include "modes/daily/calendar/DailyChallenge.h"

#include <algorithm>

#include "analytics/reporters/FlurryMsg.h"
#include "core/state/GameCommon.h"
#include "core/state/GameData.h"
#include "engine/input/Input.h"
#include "modes/daily/calendar/Calendar.h"
#include "modes/daily/calendar/DailyChallengeAdbox.h"
#include "modes/daily/calendar/MonthlyBox.h"
#include "platform/Platform.h"
#include "services/ads/AdManager.h"
#include "shell/coins/CoinPanel.h"
#include "shell/popups/PanelManager.h"
#include "shell/transition/CutAnim.h"

namespace vx {
namespace {

constexpr float kFadeTime = 0.2f;

}  // namespace

void DailyChallenge::OnCreated() {
  RewardTable::OnPayout(RewardId::MonthChest, *this, &DailyChallenge::EarnAdBoxReward);
  // It answers the back key itself, by fading where other popups shrink.
  panel().easytoClose = false;
  test->SetActive(GameData::TestMode);
  InitCalendar();
  // Leaving for a run does not clear `isopen`, so the calendar opens again when the home scene is
  // next created.
  if (isopen) CallAfter(0, [] { PanelManager::single->OpenDailyChallenge(0); });
}

void DailyChallenge::InitCalendar() {
  const DateTime now = Platform::Get().time.Now();
  year = now.Year();
  month = now.Month();
  nowday = now.Day();
  // Zero means that no day is selected yet. A day after today can remain from the month before:
  // with the 31st selected, the 1st of the next month selects 1. An earlier day is kept.
  if (day == 0 || day > nowday) day = now.Day();

  calendar->InitCalendar(year, month, nowday);
  OfferStart(GetHistoryToday() == kNotPlayed);
  totalPoint = calendar->GetMonthlyTotalPoint();
  SetMonthlyBoxState(totalPoint);
}

// ---- The selected day

void DailyChallenge::SetActiveDay(int selected) {
  // Dimming comes before lighting, so that a tap on the day already selected leaves it lit.
  calendar->GetDayItem(day).SetDarkLight();
  calendar->GetDayItem(selected).SetHighLight();
  day = selected;
  OfferStart(selected == nowday && GetHistoryToday() == kNotPlayed);
}

void DailyChallenge::OfferStart(bool isFree) {
  startBtn->SetActive(isFree);
  retryBtn->SetActive(!isFree);
}

void DailyChallenge::StartDailyChallenge() {
  CutAnim::single->LoadScene_DailyTrivia();
  Report_OnClickStart();
}

void DailyChallenge::Retry() {
  // Exactly 20 coins are enough; with fewer the shop opens and nothing is spent.
  if (GameCommon::totalCoin() < price) return PanelManager::single->OpenShopPanel();
  CoinPanel::single->SpendCoin(price);
  *day == *nowday ? Report_OnClickRetry() : Report_OnClickRetryPast();
  // A paid run goes on as a free one does, so it sends the start report after its retry report.
  StartDailyChallenge();
}

// ---- The month's chests

void DailyChallenge::SetMonthlyBoxState(int total) {
  monthlyTotal->text = std::to_string(total);
  progressImg->fill = std::min(1.0f, static_cast<float>(total) / reward_points.back());
  // The thresholds rise, so the loop can stop at the first one not reached: 45 stars handle chests
  // 0 and 1, and fill the bar to 45 / 80. A chest without a state has just been reached; giving it
  // one keeps later calls from reporting it again or reopening it once collected.
  for (int i = 0; i < kChests && total >= reward_points[i]; ++i) {
    if (!HasBoxState(i)) {
      Report_MonthlyStarComplish(reward_points[i]);
      SetBoxState(i, true);
    }
    GetBoxState(i) ? boxs[i]->state_active() : boxs[i]->state_got();
  }
}

bool DailyChallenge::HasReadyChest() const {
  return std::ranges::any_of(boxs, [](const auto& chest) { return chest->boxActive; });
}

void DailyChallenge::OnClickAdBox(int chest) {
  // The payout comes back without saying which chest asked for the advert, so EarnAdBoxReward
  // finds it by this index.
  index = chest;
  FlurryMsg::OnVideoAdsOpen(VideoSource::DailyChallenge);
  AdManager::_instance->UserChoseToWatchAd(RewardId::MonthChest);
}

void DailyChallenge::EarnAdBoxReward() { adboxes[index]->Earn(); }

// ---- Coming and going

void DailyChallenge::OnShown() {
  object().opacity = 0;
  fade_ = FadeGroupTo(*this, 1, kFadeTime);
}

void DailyChallenge::OnFrame(float /*dt*/) {
  // Under the shop it stands at scale 0, still in the frame in which the key closes the shop.
  if (object().scale.x > 0 && Input::For(object()).WentDown(Key::Back)) Close();
}

void DailyChallenge::Close() {
  // The fade in may still be running, and would pull the opacity the other way.
  fade_.Kill();
  fade_ = FadeGroupTo(*this, 0, kFadeTime).OnComplete([] {
    PanelManager::single->CloseDailyChalleng(0);
    isopen = false;
  });
}

}  // namespace vx
