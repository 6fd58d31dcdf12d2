// The lucky wheel's draw button (choujiang: to draw a prize), which counts down while the wheel rests. It stays hidden
// unless a scene shows its object, which also carries its attention Animation.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/DateTime.h"

namespace vx {

class choujiangbtn : public Component {
 public:
  Ref<Image> btnimg;
  Sprite normal;
  Sprite grey;
  Ref<Label> jishi;  ///< the countdown; its parent is the whole display

  /// The earliest time of the next spin.
  static DateTime next();
  /// Starts a rest.
  static void Init();

  /// Shows it as ready or resting; below the wheel's level it hides.
  void SetActive(bool ready);
  /// Updates the countdown, and tells whether the rest is over.
  bool CheckTime();

 private:
  void OnCreated() override { object().SetActive(false); }
  void OnShown() override { SetActive(CheckTime()); }
  void OnFrame(float dt) override;
  void OnPointerClick() override;

  bool active = true;
};

}  // namespace vx
