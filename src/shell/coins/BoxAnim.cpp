/*
 * Plays the chest's cycle as a chain of routines. ShowBox brings it to the centre and arms it, a
 * tap starts OpenBoxAnim, and CoinAnim then raises the payment event, waits, raises the end event
 * and resets the chest. isActive says that a tap counts and isopened ends the idle loop, so both
 * must be cleared before the next round. The chest credits nothing itself.
 */
#include "shell/coins/BoxAnim.h"

#include "analytics/experiments/Experiments.h"
#include "core/device/AudioManager.h"
#include "core/state/GameCommon.h"
#include "engine/input/Input.h"
#include "engine/motion/Animation.h"
#include "platform/Log.h"
#include "shell/LiveMode.h"
#include "shell/coins/CoinPanel.h"

namespace vx {
namespace {

constexpr float kShowTime = 0.5f;
constexpr float kTakesTapsAfter = 0.51f;
constexpr float kIdleInterval = 1;

constexpr float kCoinGrowTime = 0.7f;
constexpr float kCoinHop = 120;
constexpr float kCoinHopTime = 0.6f;
constexpr float kChestFadesAfter = 0.4f;
constexpr float kCoinFadesAfter = 1;
constexpr float kFadeTime = 0.4f;
constexpr float kPaysAfter = 0.2f;
constexpr float kEndsAfter = 1.68f;

constexpr float kFadedAway = 0.1f;
constexpr float kReturnTime = 0.25f;

}  // namespace

void BoxAnim::OnShown() {
  // A chest hidden after its picture had faded would come back invisible, so it is put to rest
  // first.
  if (boxImg->color.a < kFadedAway) ResetBox();
  if (Length(object().position - smallPlace) > 1) ShowBoxPos();
}

void BoxAnim::OnFrame(float /*frameTime*/) {
  const InputState& input = Input::For(object());
  if (isActive && (input.AnythingWentDown() || input.pointerHeld)) OpenBoxAndReturnTime();
}

void BoxAnim::UpdatePos() {
  if (trans) smallPlace = trans->position;
  ShowBoxPos();
}

void BoxAnim::ShowBox() {
  StartRoutine(&BoxAnim::ShowBoxAnim);
  if (cointext) cointext->text = fmt::format("x {}", CostTest.GetBoxRewardCount());
}

Routine BoxAnim::ShowBoxAnim() {
  GameCommon::single->escape = false;
  MoveTo(*this, {0, 0}, kShowTime).Ease(Ease::OutQuad);
  ScaleTo(*this, 1, kShowTime).Ease(Ease::OutQuad).OnComplete([this] {
    if (pts && !pts->IsPlaying()) pts->Play();
  });
  // Slightly longer than the move, so a tap cannot open the chest on its way.
  co_await Seconds(kTakesTapsAfter);
  isActive = true;
  while (!isopened) {
    boxImg->object().Get<Animation>()->Play();
    co_await Seconds(kIdleInterval);
  }
}

Routine BoxAnim::UntilItTakesTaps() {
  while (!isActive && !isopened) co_await NextFrame();
}

float BoxAnim::OpenBoxAndReturnTime() {
  // Cleared before anything else, because a pointer still held in the next frame would start a
  // second opening.
  isActive = false;
  StartRoutine(&BoxAnim::OpenBoxAnim);
  // Covers the opening frames alone: eight frames at 0.1 give 0.8 seconds, and the coin and the
  // fading come after that.
  return dt * static_cast<float>(animSprite.size());
}

Routine BoxAnim::OpenBoxAnim() {
  isopened = true;
  Animation& idle = *boxImg->object().Get<Animation>();
  // Stopping alone could leave the chest in mid-movement, so its first pose is restored before the
  // frames play.
  idle.Stop();
  idle.Sample(0);
  AudioManager::PlaySound(AudioManager::boxopen);
  for (const Sprite& frame : animSprite) {
    boxImg->sprite = frame;
    co_await Seconds(dt);
  }

  coin->SetScale(0);
  coin->SetActive(true);
  ScaleTo(coin, 1, kCoinGrowTime).Ease(Ease::OutBack);
  // The rise is relative but the fall is absolute. From the resting height of -55 the coin climbs
  // to 65 and then drops to -120.
  MoveYTo(coin, coin->position.y + kCoinHop, kCoinHopTime).OnComplete([this] {
    MoveYTo(coin, -kCoinHop, kCoinHopTime);
  });
  co_await Seconds(kChestFadesAfter);

  ColorTo(boxImg, kClearWhite, kFadeTime);
  if (pts) pts->Stop();
  co_await Seconds(kCoinFadesAfter);

  FadeGroupTo(coin, 0, kFadeTime);
  co_await Seconds(kPaysAfter);
  StartRoutine(&BoxAnim::CoinAnim);
}

Routine BoxAnim::CoinAnim() {
  // With no listener nobody pays, and the counter is merely lifted above the popups.
  if (onBoxOpened.HasListeners()) {
    onBoxOpened.Raise();
  } else {
    CoinPanel::single->SetHighSorting();
  }
  co_await Seconds(kEndsAfter);
  // Listeners run before the reset, so they still find the chest marked as opened.
  onAnimEnd.Raise();
  ResetBox();
}

void BoxAnim::ResetBox() {
  // Needs at least one sprite in animSprite.
  boxImg->sprite = animSprite.front();
  boxImg->color = kWhite;
  ShowBoxPos();
  Log::Info("chest rests at {}, {}", smallPlace.x, smallPlace.y);
  if (LiveMode::current) LiveMode::current->escape = true;
  isActive = isopened = false;
  coin->position = kCoinPlace;
  coin->opacity = 1;
  coin->SetActive(false);
  // Starts from nothing, so the chest grows back into its corner instead of shrinking from the
  // centre.
  object().SetScale(0);
  ScaleTo(*this, smallScale, kReturnTime);
}

}  // namespace vx
