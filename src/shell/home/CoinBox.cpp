/*
 * Pays out the welcome chest in step with its animation. The claim button only subscribes to the
 * chest's two events and starts the opening; AddCoin then marks the gift as claimed and pays it,
 * and Close puts the chest and the popup away.
 */
#include "shell/home/CoinBox.h"

#include <span>

#include "analytics/PolicyManager.h"
#include "analytics/experiments/Experiments.h"
#include "core/device/AudioManager.h"
#include "core/state/GameCommon.h"
#include "core/state/MPlayerPrefs.h"
#include "shell/coins/BoxAnim.h"
#include "shell/coins/CoinPanel.h"
#include "shell/popups/PanelManager.h"

namespace vx {
namespace {

constexpr char kClaimedKey[] = "FirstTime";
constexpr int kRewardByGroup[]{50, 70, 100, 120};
constexpr int kRewardByPlan[]{50, 100, 150};
constexpr float kFadeTime = 0.2f;

// An index outside the table falls back to its first entry: group 3 gets 120 coins, while group 4
// or -1 gets 50.
int EntryOrFirst(std::span<const int> table, int index) {
  return table[index >= 0 && index < std::ssize(table) ? index : 0];
}

}  // namespace

// The key's presence alone counts, not its value.
bool CoinBox::WasClaimed() { return MPlayerPrefs::HasKey(kClaimedKey); }

int CoinBox::Reward() {
  return CostTest.HasCostTestID() ? EntryOrFirst(kRewardByGroup, CostTest.CostTestID())
                                  : EntryOrFirst(kRewardByPlan, PolicyManager::itempricePlanID);
}

void CoinBox::OnShown() {
  GameCommon::single->escape = false;
  rewardtxt->text = "x" + std::to_string(Reward());
}

void CoinBox::OnClaimBtnClick() {
  // Both handlers join before the chest starts to open, so that neither event can pass unheard.
  BoxAnim::onAnimEnd.Join(*this, &CoinBox::Close);
  BoxAnim::onBoxOpened.Join(*this, &CoinBox::AddCoin);
  boxanim->OpenBoxAndReturnTime();
  // Takes effect at once, so a second tap during the fade can't start another opening.
  claim->interactable = false;
  FadeGroupTo(claim, 0, kFadeTime);
  AudioManager::PlayClick();
}

void CoinBox::AddCoin() {
  // In the same frame as the coins, so that a run which ends while the chest opens loses nothing.
  MPlayerPrefs::SetInt(kClaimedKey, 1);
  CoinPanel::single->AddCoin_Old(Reward(), coinfrom);
  ScaleTo(cheer, 1, kPopupTime).Ease(Ease::OutBack).Delay(kFadeTime);
}

void CoinBox::Close() {
  CoinPanel::single->SetNormalSorting();
  boxanim->object().SetActive(false);
  PanelManager::single->CloseCoinBox();
}

}  // namespace vx
