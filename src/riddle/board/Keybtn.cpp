/*
 * Runs one key's taps, looks and animations, while its state stays in `KeyParent::key_active`
 * under `keynum`. A tap marks the key used, shrinks its face and passes the letter to LiveMode;
 * LargenAnim brings the face back unless the key was removed. A hint removes a key either by
 * flying its face to the current slot or by shrinking it in place.
 */
#include "riddle/board/Keybtn.h"

#include "core/device/AudioManager.h"
#include "platform/Log.h"
#include "riddle/board/KeyParent.h"
#include "riddle/board/ValueParent.h"
#include "shell/LiveMode.h"

namespace vx {
namespace {

constexpr float kWellDelay = 0.01f;

}  // namespace

// Throws when `keynum` lies outside the current keyboard, as it can for a hidden key left from a
// longer level.
KeyState& Keybtn::state() const { return KeyParent::single->key_active.at(keynum); }

void Keybtn::Init(int i, const std::string& value, int optionlength) {
  const KeyParent& keyboard = *KeyParent::single;
  keynum = i;
  isActive = true;
  object().position = position = keyboard.style.Directed(KeyPosition(i, optionlength, keyboard.pitch));
  // An entrance still running from before would go on changing the key's scale.
  popTween_.Kill();
  SnapFace(0);
  Wear(normal);
  SetValue(value);
}

void Keybtn::Appear(float delay) {
  LargenAnim(kFaceTime, delay);
  if (!isDele()) ScaleWell(1, kFaceTime).Delay(kWellDelay);
}

void Keybtn::PopIn(float delay) {
  popTween_.Kill();
  object().SetScale(0);
  if (!isDele()) popTween_ = ScaleTo(object(), 1, kFaceTime).Delay(delay);
}

void Keybtn::ShowRestored() {
  object().SetScale(isDele() ? 0 : 1);
  object().takesTaps = state() == KeyState::Free;
  SnapFace(state() == KeyState::Free ? 1 : 0);
}

void Keybtn::Reset(bool destroy) {
  object().takesTaps = false;
  MinifyAnim(kFaceTime);
  ScaleWell(0, kFaceTime).OnComplete([this, destroy] {
    if (!destroy) return;
    Log::Info("Destroy {}", letter);
    object().Destroy();
  });
}

void Keybtn::OnPointerDown() {
  if (!isActive || !ValueParent::single->TakesLetters() || state() != KeyState::Free) return;
  OnClick();
  AudioManager::PlaySound(AudioManager::ins);
}

void Keybtn::OnClick() {
  // The key is marked used before its letter is passed on, so TakeInto already finds it taken.
  TakeIn();
  LiveMode::current->TakeInto(keynum, letter);
}

void Keybtn::TakeIn() {
  state() = KeyState::Used;
  object().takesTaps = false;
  MinifyAnim(kFaceTime);
}

void Keybtn::Remove() {
  state() = KeyState::Removed;
  object().takesTaps = false;
}

void Keybtn::DeleteSelf() {
  Remove();
  MoveTo(ValueParent::single->CurrentSlot().colorImg->object());
}

void Keybtn::DeleteSelf_scale() {
  if (isDele()) return;  // it may still be on its way to a slot
  Remove();
  MinifyAnim(kFaceTime);
  ScaleWell(0, kFaceTime);
}

void Keybtn::MoveTo(const Object& target) {
  KeyParent::single->object().BringToFront();
  object().BringToFront();
  popTween_.Kill();
  object().SetScale(1);
  SnapFace(1);

  Object& face = colorImg->object();
  // Only the face flies, not the key, so it has to return to its own origin to be in place for the
  // next use.
  MoveOnCanvasTo(face, target.CanvasPosition(), kFaceTime).OnComplete([&face] { face.position = {}; });
  // A target 88 wide and a face 110 wide give 0.8, so the face lands at the target's width. It
  // then vanishes at once and the well shrinks after it.
  ScaleTo(face, target.size.x / face.size.x, kFaceTime).OnComplete([this] {
    SnapFace(0);
    ScaleWell(0, kFaceTime);
  });
}

void Keybtn::LargenAnim(float dt, float delay) {
  if (isDele()) return;
  object().takesTaps = true;
  popTween_.Kill();
  object().SetScale(1);
  GrowFace(dt, delay);
}

}  // namespace vx
