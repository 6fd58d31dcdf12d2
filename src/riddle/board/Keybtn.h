// One letter key. It acts as the finger comes down, not when it lifts.
#pragma once

#include "core/saves/BoardSave.h"
#include "riddle/board/LetterTile.h"

namespace vx {

class Keybtn : public LetterTile {
 public:
  static constexpr float kFaceTime = 0.25f;

  int keynum = 0;
  Look normal;
  Look green;

  /// Its letter sits in a slot.
  bool isClicked() const { return state() == KeyState::Used; }
  /// Gone for the rest of the level.
  bool isDele() const { return state() == KeyState::Removed; }

  void Init(int i, const std::string& value, int optionlength);
  void Appear(float delay);
  /// Its part in the keyboard's entrance.
  void PopIn(float delay);
  /// Shows its state without animation.
  void ShowRestored();
  void Reset(bool destroy);

  void OnPointerDown() override;
  void OnClick();
  void TakeIn();
  /// Removes the key by flying its face into the current slot.
  void DeleteSelf();
  /// Removes the key where it lies.
  void DeleteSelf_scale();
  /// Marks it as a key of the answer.
  void FirstHint() { Wear(green); }

  void MoveTo(const Object& target);
  void LargenAnim(float dt, float delay);
  void MinifyAnim(float dt) { ShrinkFace(dt, 0); }

 private:
  KeyState& state() const;
  void Remove();

  Tween popTween_;
};

}  // namespace vx
