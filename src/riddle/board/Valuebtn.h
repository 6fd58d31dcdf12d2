// One answer slot. A tap gives its letter back, as the finger comes down.
#pragma once

#include <array>

#include "riddle/board/BoardLayout.h"
#include "riddle/board/LetterTile.h"

namespace vx {

enum class SlotColor { Normal, Green, Red };

class Valuebtn : public LetterTile {
 public:
  static constexpr float kFaceTime = 0.2f;

  int valuenum = 0;
  int from = 0;           ///< the key whose letter it holds
  bool isHint = false;    ///< locked: revealed, given, or a bonus that was paid
  bool bonusKey = false;  ///< the right letter here pays a coin
  float scl = 1;          ///< its full scale
  SlotColor colorstate = SlotColor::Normal;

  std::array<Look, 3> colorsprite;  ///< by SlotColor
  Ref<Object> light;                ///< the underline of the current slot
  Ref<Object> bonusCoin;            ///< the mark in the well
  Ref<Object> bonusBadge;           ///< and on the face, which covers the well

  void Init(int i, const SlotPlace& place);
  void PopIn(float delay);
  /// Makes it a given '-': locked, and never coloured.
  void SetHyphen();
  void Reset(bool destroy);

  void OnPointerDown() override;
  void OnClick();

  void SetFrom(int key) { from = key; }
  /// Locks it in green. With a delay, its face stays away that long, for a key to fly in.
  void SetHint(float delay);
  void Setlight(bool active) { light->SetActive(active && !isHint); }
  void ChangeColor(SlotColor color, bool flash, float delay = 0);
  void LargenAnim(float delay, float dt);
  void MinifyAnim(float delay, float dt);
  /// The jump of a skipped level's answer.
  Routine Bounce();

  void SetBonusState(bool enable);
  /// Pays or refuses the letter that has just arrived, if the slot is marked.
  void CheckBonus();

 private:
  /// One tick of a flash (shanshuo: to blink).
  void shanshuo();
  void Show(SlotColor color) { Wear(colorsprite[static_cast<int>(color)]); }

  bool color_enable = true;
  int scount = 0;  // ticks of the running flash
};

}  // namespace vx
