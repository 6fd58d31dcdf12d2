/*
 * Changes the stored balance and lets the counter catch up with it. Credits and debits write to
 * GameCommon first, and then AddAnim counts from the number on the label to the new balance,
 * except for a single coin, which just updates the label later. While ten coins fly, the counter
 * sits above the popups with its button off, and a delayed call puts it back. Several counts may
 * overlap, and an outdated one gives way by comparing its goal with the balance.
 */
#include "shell/coins/CoinPanel.h"

#include <cmath>
#include <cstdlib>

#include "analytics/reporters/FlurryMsg.h"
#include "core/device/AudioManager.h"
#include "core/state/GameCommon.h"
#include "engine/ui/Button.h"
#include "shell/LiveMode.h"
#include "shell/coins/Theme_CoinAnim.h"
#include "shell/popups/PanelManager.h"

namespace vx {
namespace {

constexpr int kFlyingCoins = 10;
constexpr int kCountSteps = 10;
/// A balance of this or less is reported as a lack of coins.
constexpr int kShortBalance = 14;
constexpr float kSpendStep = 0.05f;
constexpr float kSingleFlight = 0.8f;
constexpr float kSingleShowsAfter = 1.5f;

// The timing of one ten-coin credit. For kBurst the count starts at 1.75 seconds and takes ten
// steps of 0.1, so it ends at 2.75, just as the counter drops back.
struct CreditTiming {
  float countStep;
  float countDelay;
  float firstFlight;  ///< the duration factor of the first coin
  float flightStep;   ///< and how much each next one adds
  float highFor;

  // In kStream the first coin gets 1 and the tenth 2.8, which spreads the arrivals out.
  float FlightOf(int coin) const { return firstFlight + flightStep * static_cast<float>(coin); }
};
constexpr CreditTiming kBurst{0.1f, 1.75f, 0.8f, 0.1f, 2.75f};
constexpr CreditTiming kStream{0.12f, 1, 1, 0.2f, 2.65f};

Vec2 PlaceOf(const Ref<Object>& from) { return from ? from->CanvasPosition() : Vec2{}; }

}  // namespace

void CoinPanel::OpenShopPanel() {
  if (LiveMode::current && LiveMode::current->RefusesShop()) return;
  AudioManager::PlaySound(AudioManager::playbtnclick);
  PanelManager::single->OpenShopPanel();
}

void CoinPanel::Sort(Object& parent, bool takesTaps) {
  object().SetParent(parent);
  object().Get<Button>()->interactable = takesTaps;
}

void CoinPanel::Burst(int count, Vec2 pos, bool rotate) {
  // The balance has to change before AddAnim starts, since the routine takes its goal from it.
  GameCommon::AddCoin(count);
  StartRoutine(&CoinPanel::AddAnim, kBurst.countStep, kBurst.countDelay);
  for (int i = 0; i < kFlyingCoins; ++i) NewCoin(pos, kBurst.FlightOf(i)).Scatter(rotate);
  SetHighSorting();
  CallAfter(kBurst.highFor, &CoinPanel::SetNormalSorting);
}

void CoinPanel::AddCoin_Old(int count, const Ref<Object>& from) {
  SetHighSorting();
  GameCommon::AddCoin(count);
  StartRoutine(&CoinPanel::AddAnim, kStream.countStep, kStream.countDelay);
  for (int i = 0; i < kFlyingCoins; ++i) NewCoin(PlaceOf(from), kStream.FlightOf(i)).CollecteParabola(0);
  CallAfter(kStream.highFor, &CoinPanel::SetNormalSorting);
}

void CoinPanel::AddCoin_single(const Ref<Object>& from) {
  GameCommon::AddCoin(1);
  NewCoin(PlaceOf(from), kSingleFlight).Scatter_single();
  CallAfter(kSingleShowsAfter, &CoinPanel::UpdateCoin);
}

void CoinPanel::SpendCoin(int coast) {
  GameCommon::SetCoin(GameCommon::totalCoin() - coast);
  // Looks at what is left after the debit, so spending 16 of 30 coins is reported.
  if (GameCommon::totalCoin() <= kShortBalance) FlurryMsg::Report_LackofCoins();
  StartRoutine(&CoinPanel::AddAnim, kSpendStep, 0.0f);
}

void CoinPanel::UpdateCoin() { cointext->text = std::to_string(GameCommon::totalCoin()); }

void CoinPanel::RefreshCoin() {
  UpdateCoin();
  if (cointext_ex) cointext_ex->text = cointext->text;
}

Theme_CoinAnim& CoinPanel::NewCoin(Vec2 pos, float delay) {
  auto& coin = object().Spawn<Theme_CoinAnim>(coinimg);
  coin.object().SetCanvasPosition(pos);
  coin.target = endPoint;
  coin.delay = delay;
  return coin;
}

Routine CoinPanel::AddAnim(float deltaTime, float delay) {
  const int to = GameCommon::totalCoin();
  // Starts from the shown number, not from an old balance, so a count that replaces another goes
  // on without a jump.
  double coin = std::atof(cointext->text.c_str());
  // From 100 to 130 this is 3, and the label shows 103, 106 and so on up to 130. A debit gives a
  // negative step.
  const double del = (to - coin) / kCountSteps;
  co_await Seconds(delay);
  for (int t = 0; t < kCountSteps; ++t) {
    // A newer credit or debit has its own count, and a closing shop shows the balance at once.
    if (GameCommon::totalCoin() != to || cointext->text == std::to_string(to)) co_return;
    coin += del;
    // Ten added fractions may end just below the goal, and 129.99 would be cut to 129. The extra
    // 0.01 keeps the truncated number on the goal.
    if (std::abs(coin - to) < 1) coin = to + 0.01;
    cointext->text = std::to_string(static_cast<int>(coin));
    co_await RealSeconds(deltaTime);
  }
  UpdateCoin();
}

}  // namespace vx
