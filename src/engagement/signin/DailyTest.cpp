/*
 * Draws one reward, shows it on all boxes and pays it after the tap, so the choice of box does not
 * affect the prize. The day itself is stored through DailyPanel, and timers then pay and close
 * while the box plays its opening.
 */
#include "engagement/signin/DailyTest.h"

#include "core/state/GameData.h"
#include "engagement/signin/DailyPanel.h"
#include "platform/Platform.h"

namespace vx {
namespace {

/// The stored variant whose boxes hold the coins of the seven-day panel.
constexpr int kFixedCoinsVariant = 2;
constexpr float kPaysAfter = 1.2f;
constexpr float kClosesAfter = 1.5f;
constexpr int kTestDraws = 10000;

BoxReward DrawReward(int signday) {
  // Days start at 1, so day 1 and, after a full cycle of seven, day 8 both take the first entry.
  if (GameData::DailyID() == kFixedCoinsVariant) return {WeekTermsOf("Control").coins.at((signday - 1) % kSignInCycle)};
  Random& random = Platform::Get().random;
  // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
  // evaluated.
  const int roll = random.Int(0, 100);
  return BoxRewardOf(signday, roll, random.Int(0, kBoxCoinSpread));
}

}  // namespace

void DailyTest::SetReward(int signday) {
  reward = DrawReward(signday);
  for (const Ref<DailyBox>& box : Boxes) box->InitReward(*reward);
}

void DailyTest::OnBoxClicked(int index) {
  for (const Ref<DailyBox>& box : Boxes) {
    if (box->index != index) box->Hide();
  }
}

void DailyTest::Sign() {
  daily->SetData();
  CallAfter(kPaysAfter, &DailyTest::GetReward);
  // Closes 0.3 seconds after the payment.
  CallAfter(kClosesAfter, &DailyTest::Close);
}

void DailyTest::GetReward() {
  // Goes through every kind, though a box shows only the first: 25, 1 and 1 are all passed on.
  for (int kind = 0; kind < kPrizeKinds; ++kind) PayPrize(static_cast<Prize>(kind), (*reward)[kind]);
}

void DailyTest::Close() { daily->Close(); }

void DailyTest::test(int /*signday*/) {
  for (int i = 0; i < kTestDraws; ++i) Platform::Get().random.Int(0, 100);
}

}  // namespace vx
