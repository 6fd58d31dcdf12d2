/*
 * Switches a chest between its looks and pays its coins when a ready one is clicked. Each state
 * goes through Wear, which keeps the picture, the button, the glow and `boxActive` in step.
 */
#include "engagement/chests/MilestoneChest.h"

#include "engagement/chests/AdvertChest.h"
#include "engine/ui/Button.h"
#include "shell/coins/CoinPanel.h"

namespace vx {

void MilestoneChest::Wear(const Sprite& look, bool isReady) {
  boxImg->sprite = look;
  boxImg->SetNativeSize();
  boxActive = isReady;
  object().Get<Button>()->interactable = isReady;
  roundEffect->SetActive(isReady);
  if (isReady) return;
  shake->Stop();
  // Stopping alone could leave the chest tilted in mid-shake; sampling at 0 returns it to the
  // start of the animation.
  shake->Sample(0);
}

void MilestoneChest::state_active() {
  Wear(box_active, true);
  Anim();
}

void MilestoneChest::state_got() {
  Wear(box_got, false);
  ShowAdBox();
}

void MilestoneChest::Anim() { shake->Play(); }

void MilestoneChest::OnShown() {
  if (boxActive) shake->Play();
}

void MilestoneChest::ShowAdBox() {
  const bool isOffered = adBox->GetBoxState();
  SetShown(!isOffered);
  adBox->object().SetActive(isOffered);
}

void MilestoneChest::SetShown(bool shown) {
  object().SetActive(shown);
  condition->SetActive(shown);
}

void MilestoneChest::OnClick() {
  // Collecting clears `boxActive` through state_got, so a second click pays nothing.
  if (!boxActive) return;
  CoinPanel::single->AddCoin_New(Coins());
  state_got();
  OnCollected();
}

}  // namespace vx
