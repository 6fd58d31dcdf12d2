// The guide through a new player's first level: tap a key, take the letter back, then solve it with the answer's keys
// marked. The second level only points out the boosters.
#pragma once

#include <array>

#include "riddle/boosters/Booster.h"
#include "riddle/guide/Tips.h"

namespace vx {

class Tutorial : public Component {
 public:
  static inline Ref<Tutorial> _instance;

  // The values of `step`. "Tutorial Step" holds the first, the third or the last.
  static constexpr int kTapKey = 1;
  static constexpr int kTapSlot = 2;
  static constexpr int kGuided = 3;
  static constexpr int kOver = -1;
  // The bubble's places.
  static constexpr int kFirstLevelPlace = 0;
  static constexpr int kSecondLevelPlace = 1;

  // These three and the masks are siblings.
  Ref<Object> Keys;
  Ref<Object> Values;
  Ref<Object> question;             ///< never dimmed
  std::array<Ref<Object>, 2> mask;  ///< with a hole at the centre, for a key and for a slot
  Ref<Object> Buttons;
  std::array<Ref<Object>, 4> coins;  ///< the price marks, by Booster
  Template hand;
  Ref<Tips> tips;

  int step = kOver;

  /// Starts whatever part of the guide is due on the level that has just been dealt.
  void Check();
  bool KeepsKeyOrder() const { return step == kTapKey || step == kTapSlot; }

 private:
  void OnCreated() override { _instance = this; }
  void OnStarted() override { Check(); }

  void CheckTutorial();
  Routine tutorial_1_Test();
  Routine tutorial_2_Test();
  void Step1_Test();
  void Step2_Test();
  static void ShowAnswer();

  void PointAt(Object& target, Object& area, Object& spotlight);
  Object& CreateHand(const Object& target, Object& parent);
  void StopPointing();
  void Say(const std::string& textKey);
  void SetCoinMark(Booster booster, bool shown);

  Ref<Object> pointer_;
};

}  // namespace vx
