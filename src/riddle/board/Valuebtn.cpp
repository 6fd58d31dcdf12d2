/*
 * Shows one slot of ValueParent's board and turns a tap on it into the return of its letter.
 * `colorstate` holds the colour the slot rests in, while a flash alternates it with the normal one
 * on a repeating call. Whether a letter is right is read from ValueParent's `flag`, which must be
 * up to date before `CheckBonus` runs.
 */
#include "riddle/board/Valuebtn.h"

#include "core/device/AudioManager.h"
#include "platform/Log.h"
#include "riddle/board/ValueParent.h"
#include "shell/coins/CoinPanel.h"

namespace vx {
namespace {

constexpr float kFlashTick = 0.15f;
constexpr int kFlashTicks = 5;

struct Swing {
  float scale;
  float seconds;
};
constexpr Swing kBounce[]{{1.125f, 0.2f}, {0.85f, 0.35f}, {1.045f, 0.2f}, {1, 0.15f}};

}  // namespace

void Valuebtn::Init(int i, const SlotPlace& place) {
  valuenum = i;
  object().position = position = place.position;
  scl = place.scale;
  SnapFace(0);
  Show(SlotColor::Normal);
  Setlight(false);
  SetBonusState(false);
}

void Valuebtn::PopIn(float delay) {
  object().SetScale(0);
  ScaleTo(object(), scl, kFaceTime).Delay(delay);
}

void Valuebtn::SetHyphen() {
  SetValue("-");
  SnapFace(1);
  isHint = true;
  color_enable = false;
}

void Valuebtn::Reset(bool destroy) {
  object().takesTaps = false;
  Setlight(false);
  MinifyAnim(0, kFaceTime);
  // The well shrinks as long as the face does, so the object is destroyed only at the end of the
  // animation.
  ScaleWell(0, kFaceTime).OnComplete([this, destroy] {
    SetBonusState(false);
    if (destroy) object().Destroy();
  });
}

void Valuebtn::OnPointerDown() {
  const ValueParent& slots = *ValueParent::single;
  if (!isActive || isHint || !slots.IsOpen() || !slots.book[valuenum]) return;
  OnClick();
  AudioManager::PlaySound(AudioManager::outs);
}

void Valuebtn::OnClick() { ValueParent::single->OnClickLetter(valuenum, from, 0); }

void Valuebtn::SetHint(float delay) {
  isHint = true;
  if (delay > 0) SnapFace(0);
  LargenAnim(delay, 0);
  // Makes green the resting colour first, because a delayed flash shows the resting colour until
  // its first tick.
  ChangeColor(SlotColor::Green, false);
  if (!ValueParent::single->IsFull()) ChangeColor(SlotColor::Green, true, delay);
}

void Valuebtn::ChangeColor(SlotColor color, bool flash, float delay) {
  // A locked letter is right, whatever is wrong with the others.
  if (!color_enable || (isHint && color == SlotColor::Red)) return;
  // Ends a running flash, so that two never blink against each other and the count starts at 0.
  CancelCall(&Valuebtn::shanshuo);
  scount = 0;
  Show(flash ? colorstate : color);
  colorstate = color;
  if (flash) CallEvery(delay, kFlashTick, &Valuebtn::shanshuo);
}

// Ticks 0, 2 and 4 show the colour and ticks 1 and 3 the normal one, so the fifth and last tick
// leaves the colour standing.
void Valuebtn::shanshuo() {
  Show(scount % 2 == 0 ? colorstate : SlotColor::Normal);
  if (++scount == kFlashTicks) CancelCall(&Valuebtn::shanshuo);
}

// A shrink still running would blank the letter just put in when it completes, so `GrowFace` kills
// it first.
void Valuebtn::LargenAnim(float delay, float dt) {
  if (minifyTween.IsRunning()) Log::Info("Stop minify {} {}", valuenum, letter);
  GrowFace(dt, delay);
}

void Valuebtn::MinifyAnim(float delay, float dt) {
  ShrinkFace(dt, delay);
  // The letter is cleared at the end, so it stays visible while the face shrinks.
  minifyTween.OnComplete([this] {
    SetValue("");
    ChangeColor(SlotColor::Normal, false);
  });
}

Routine Valuebtn::Bounce() {
  // The swings take 0.9 seconds together, and the last one, with a factor of 1, returns the slot
  // to `scl`.
  for (const Swing& swing : kBounce) co_await ScaleTo(object(), scl * swing.scale, swing.seconds);
}

void Valuebtn::SetBonusState(bool enable) {
  bonusKey = enable;
  bonusCoin->SetActive(enable);
  bonusBadge->SetActive(enable);
}

// A right letter locks the slot, so it can't be taken out and paid again. A wrong one leaves the
// mark in place for another try.
void Valuebtn::CheckBonus() {
  if (!bonusKey) return;
  if (ValueParent::single->flag[valuenum]) {
    CoinPanel::single->AddCoin_single(object());
    AudioManager::PlaySound(AudioManager::hint);
    if (!isHint) SetHint(0);
  } else {
    ChangeColor(SlotColor::Red, true);
    AudioManager::PlaySound(AudioManager::fail);
  }
}

}  // namespace vx
