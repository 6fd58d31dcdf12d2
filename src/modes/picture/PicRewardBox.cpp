/*
 * Opens a chest once if the panel allows it, takes the amount from the panel, and fades the coins
 * in while the lid lifts.
 */
#include "modes/picture/PicRewardBox.h"

#include "modes/picture/PicRewardPanel.h"

namespace vx {
namespace {

constexpr int kFullReward = 100;
constexpr float kFadeDelay = 0.2f;
constexpr float kFadeTime = 0.35f;

}  // namespace

void PicRewardBox::BoxOpenAnim() {
  if (isOpened || !rewardPanel->CanOpenBox()) return;
  isOpened = true;
  const int reward = rewardPanel->OnOpenBox();
  rewardText->text = "X" + std::to_string(reward);
  coinimg->sprite = reward == kFullReward ? coin_full : coin_normal;
  coinimg->SetNativeSize();
  fade_ = FadeGroupTo(coinItem, 1, kFadeTime).Delay(kFadeDelay);
  StartRoutine(&PicRewardBox::LiftLid);
}

Routine PicRewardBox::LiftLid() {
  // One sprite a frame, so ten sprites take ten frames.
  for (const Sprite& frame : boxSprites) {
    boxImg->sprite = frame;
    co_await NextFrame();
  }
}

void PicRewardBox::Reset() {
  isOpened = false;
  // A fade still running or delayed would bring the coins back after the opacity is cleared.
  fade_.Kill();
  coinItem->opacity = 0;
  boxImg->sprite = boxSprites.front();
}

}  // namespace vx
