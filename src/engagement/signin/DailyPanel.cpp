/*
 * Keeps the sign-in record and runs the seven-day panel on top of it. isDayPass loads the counters
 * and advances them in memory, and SetData1 writes them back, so a sign-in is a passed test
 * followed by a store. Show fills the cells and offers the advert, whose reward only sets
 * dailyDouble. Sign then pays, ticks the day and closes the panel, and GoOn picks what follows in
 * the current scene.
 */
#include "engagement/signin/DailyPanel.h"

#include <algorithm>

#include "analytics/experiments/Experiments.h"
#include "analytics/reporters/FlurryMsg.h"
#include "core/device/AudioManager.h"
#include "core/state/GameCommon.h"
#include "core/state/GameData.h"
#include "core/state/MPlayerPrefs.h"
#include "core/state/PlayerKeyManager.h"
#include "engagement/DayBoundary.h"
#include "engine/motion/Animation.h"
#include "engine/ui/Button.h"
#include "services/ads/AdManager.h"
#include "shell/LiveMode.h"
#include "shell/coins/CoinPanel.h"
#include "shell/home/StartGame.h"
#include "shell/popups/PanelManager.h"
#include "shell/settings/ThemeChange.h"
#include "shell/transition/SceneNames.h"
#include "shell/widgets/ButtonColor.h"

namespace vx {
namespace {

constexpr const char* kTotalDaysKey = PlayerKeyManager::totalSignDays;
constexpr int kLastGuidedLevel = 2;

constexpr float kMultipliedAfter = 0.5f;
constexpr float kPunchTime = 0.7f;
constexpr float kTickAfter = 0.9f;
constexpr float kTickTime = 0.2f;
constexpr float kClosesAfter = 0.9f;

constexpr float kCountsAfter = 0.66f;
constexpr float kCountStep = 0.08f;
constexpr int kCountSteps = 15;

// Coins and multiplier both come from here, so they belong to the same test variant.
WeekTerms PlayersTerms() { return WeekTermsOf(DailyRewardTest.HasTest() ? DailyRewardTest.GetType() : ""); }

bool IsGuideRunning() {
  // Either condition ends the guide: the first sign-in stores -1 through SetData, and level 3 ends
  // it without one.
  return MPlayerPrefs::GetInt(PlayerKeyManager::tutorialstep) != -1 && GameData::level() <= kLastGuidedLevel;
}

}  // namespace

// ---- The record

bool DailyPanel::isDayPass() {
  // Both counters are loaded afresh on each call, so asking twice before the sign-in is stored
  // does not advance them twice.
  n = MPlayerPrefs::GetOrCreateInt(PlayerKeyManager::signdays, 0);
  // A damaged day outside the cycle counts as its first.
  if (n < 0 || n >= kSignInCycle) n = 0;
  // A record without a total gets one from its day: day 3, counted from 0, stands for 4 sign-ins.
  total_singdays = MPlayerPrefs::HasKey(kTotalDaysKey) ? MPlayerPrefs::GetInt(kTotalDaysKey) : n + 1;
  // Without a date nobody has signed in yet, so this is the first day and nothing is advanced.
  if (!MPlayerPrefs::HasKey(PlayerKeyManager::date)) {
    n = 0;
    return true;
  }
  if (!IsNewDaySince(PlayerKeyManager::date)) return false;
  // Moves on by one day however long the gap was. After day 6 comes day 0, while the total goes
  // on: the eighth sign-in has n = 0 and a total of 8.
  n = (n + 1) % kSignInCycle;
  total_singdays = MPlayerPrefs::SaturatedSum(total_singdays, 1);
  return true;
}

// Call it only after isDayPass has returned true, as it writes the counters just as they stand in
// memory. With the date stored, further tests leave n on the signed day, which the payment still
// needs.
void DailyPanel::SetData1() {
  MPlayerPrefs::SetString(PlayerKeyManager::date, GameCommon::NowText());
  MPlayerPrefs::SetInt(PlayerKeyManager::signdays, n);
  MPlayerPrefs::SetInt(kTotalDaysKey, total_singdays);
  FlurryMsg::OnDailySign(total_singdays);
  AudioManager::PlayClick();
}

void DailyPanel::SetData() {
  SetData1();
  MPlayerPrefs::SetInt(PlayerKeyManager::tutorialstep, -1);
  // The red button's lock also tells OnDoubleClick that the day is signed.
  signbtn_red->interactable = signbtn_green->interactable = false;
  FlurryMsg::OnDailyClose(dailyDouble, doublebtn->object().IsActive(), doublebtn->interactable);
}

// ---- The panel

std::array<int, kSignInCycle> DailyPanel::num() { return PlayersTerms().coins; }

int DailyPanel::adPower() { return PlayersTerms().advertMultiplier; }

// Ties the advert's two outcomes to this panel: the payout multiplies the coins, a dismissal
// withdraws the offer.
void DailyPanel::OnCreated() {
  RewardTable::OnPayout(RewardId::DoubleSignIn, *this, &DailyPanel::DoubleDailyReward);
  RewardTable::OnDismissal(RewardId::DoubleSignIn, *this, &DailyPanel::CloseAds);
}

void DailyPanel::OnShown() {
  // Undoes the lock that SetData left after the last sign-in.
  signbtn_red->interactable = signbtn_green->interactable = true;
  doublebtn->object().GetInChildren<Label>()->text = "× " + std::to_string(adPower());
  cointext = CoinPanel::single->cointext;
  Show();
}

void DailyPanel::Show() {
  signbtn_red->object().SetActive(true);
  signbtn_green->object().SetActive(false);
  if (IsGuideRunning()) return;
  for (int day = 0; day < kSignInCycle; ++day) daily[day]->SetDailyReward(num()[day]);
  // flag has to be set by CheckDay beforehand; without it the cells are filled but the body stays
  // closed.
  if (!flag) return;
  dailypanel->SetActive(true);
  PanelManager::single->OpenDailyPanel();
  OfferDouble(AdManager::_instance->rewardedAdIsLoaded());
  // With n = 3, days 0 to 2 are marked as past and day 3 as today.
  for (int day = 0; day < n; ++day) daily.at(day)->SetPastDay();
  daily.at(n)->SetToday();
}

void DailyPanel::OfferDouble(bool hasAdvert) {
  Object& offer = doublebtn->object();
  // Exactly one of the two sign-in buttons shows, depending on whether an advert is ready.
  signbtn_red->object().SetActive(hasAdvert);
  signbtn_green->object().SetActive(!hasAdvert);
  offer.SetActive(hasAdvert);
  if (!hasAdvert) return CloseAds();
  offer.Get<ButtonColor>()->SetNormal();
  offer.Get<Animation>()->Play();
}

void DailyPanel::OnDoubleClick() {
  // Once the day is signed its coins are paid, and the advert would be watched for nothing.
  if (dailyDouble || !signbtn_red->interactable) return;
  AudioManager::PlayClick();
  AdManager::_instance->UserChoseToWatchAd(RewardId::DoubleSignIn);
  FlurryMsg::OnRewardedAdPlayed(RewardSource::Daily);
  FlurryMsg::OnVideoAdsOpen(VideoSource::Daily);
  DailyRewardTest.Report_DailyAds();
}

// Pays nothing yet: it sets the flag that TodaysCoins reads at signing, and withdraws the offer so
// that it cannot be taken twice.
void DailyPanel::DoubleDailyReward() {
  dailyDouble = true;
  CloseAds();
  StartRoutine(&DailyPanel::ShowMultiplied);
}

Routine DailyPanel::ShowMultiplied() {
  co_await Seconds(kMultipliedAfter);
  // Only the label changes here: 50 coins with a multiplier of 3 read "+150".
  daily[n]->rewardCount->text = "+" + std::to_string(num()[n] * adPower());
  PunchScale(daily[n], 0.2f, kPunchTime, 5, 0.2f).Ease(Ease::InQuad);
}

void DailyPanel::CloseAds() {
  Object& offer = doublebtn->object();
  offer.Get<ButtonColor>()->SetGrey();
  offer.Get<Animation>()->Stop();
  // Stopping alone would leave the button in whatever pose it had reached, so it goes back to the
  // first frame and to full size.
  offer.Get<Animation>()->Sample(0);
  offer.SetScale(1);
  doublebtn->interactable = false;
}

void DailyPanel::SignIn() {
  // The day is tested again because SetData stores the date: a second call on the same day ends
  // here and pays nothing.
  if (!flag || !isDayPass()) return;
  SetData();
  StartRoutine(&DailyPanel::Sign);
}

Routine DailyPanel::Sign() {
  // Coin and tick are held from the start, so a later reload of n cannot switch to another cell
  // during the waits.
  const Ref<Object> coin = daily[n]->coin->object();
  const Ref<Object> tick = daily[n]->gou->object();
  // Coins are paid only where a level or the home screen exists; elsewhere the tick follows at
  // once.
  if (LiveMode::current || StartGame::_instance) {
    CoinPanel::single->AddCoin_Old(TodaysCoins(), coin);
    co_await Seconds(kTickAfter);
  }
  tick->SetScale(0);
  tick->SetActive(true);
  ScaleTo(coin, 0, kTickTime).Ease(Ease::InBack).OnComplete([this, tick] {
    ScaleTo(tick, 1, kTickTime).Ease(Ease::OutBack);
    // Reset after the payment has used it, so the next sign-in starts from the plain amount.
    dailyDouble = false;
  });
  co_await Seconds(kClosesAfter);
  Close();
}

void DailyPanel::Close() { PanelManager::single->CloseDailyPanel(kPopupTime, {*this, &DailyPanel::GoOn}); }

void DailyPanel::GoOn() {
  // The riddle scene goes straight to its next level; the rest concerns the home scene.
  if (IsInScene(kRiddleScene)) return LiveMode::current->NextLevel();
  if (!StartGame::_instance) return;
  StartGame::_instance->HideCoinPanel();
  if (StartGame::changeFlag == 0) ThemeChange::single->Open();
}

void DailyPanel::RefreshCoin() { cointext->text = std::to_string(GameCommon::totalCoin()); }

Routine DailyPanel::AddAnim(int from, int to) {
  co_await Seconds(kCountsAfter);
  // A quadratic curve whose control point lies two thirds of the way, so that the count slows down.
  const double control = to - (to - from) / 3.0;
  for (int step = 0; step <= kCountSteps; ++step) {
    const double t = static_cast<double>(step) / kCountSteps;
    // From 100 to 400 the control is 300, and step 5 of 15 shows 223, where an even count would
    // show 200. The added 1 makes the number move from the first step, and the minimum stops it
    // from passing `to`.
    const double value = (1 - t) * (1 - t) * from + 2 * t * (1 - t) * control + t * t * to + 1;
    cointext->text = std::to_string(std::min(static_cast<int>(value), to));
    co_await Seconds(kCountStep);
  }
  // Ends on the stored total, which may differ from `to` if coins changed meanwhile.
  RefreshCoin();
}

}  // namespace vx
