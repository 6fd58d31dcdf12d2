// The coin chest of the result panels and the first start. It rests small, is called to the centre, opens on a tap,
// tells its listeners to pay, and goes back to rest.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/motion/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vx {

class BoxAnim : public Component {
 public:
  static constexpr Vec2 kCoinPlace{25, -55};

  // Shared by every chest of the run.
  static inline Event<> onBoxOpened;  ///< listeners pay the coins
  static inline Event<> onAnimEnd;

  float dt = 0.1f;                 ///< seconds for each opening frame
  std::vector<Sprite> animSprite;  ///< the first is the closed chest
  Ref<Image> boxImg;               ///< carries the idle Animation
  Ref<Object> coin;                ///< pops out of it
  Ref<Label> cointext;             ///< optional
  Ref<Particles> pts;              ///< optional
  float smallScale = 0.2f;
  Vec2 smallPlace{-293.3f, 68.3f};
  Ref<Object> trans;  ///< optional: a marker whose position replaces `smallPlace`

  bool isActive = false;  ///< a tap opens it
  bool isopened = false;

  /// Calls it to its parent's origin, to wait for a tap anywhere.
  void ShowBox();
  /// For a routine of the panel: until a tap would open the shown chest, or it has opened.
  Routine UntilItTakesTaps();
  /// Returns the length of the opening frames.
  float OpenBoxAndReturnTime();
  void OnClickOpenedBox() { OpenBoxAndReturnTime(); }
  void UpdatePos();
  void ShowBoxPos() { object().position = smallPlace; }
  void ResetBox();

 private:
  void OnStarted() override { UpdatePos(); }
  void OnShown() override;
  void OnFrame(float frameTime) override;

  Routine ShowBoxAnim();
  Routine OpenBoxAnim();
  Routine CoinAnim();
};

}  // namespace vx
