// The next button of the level-complete panel.
#pragma once

#include "engine/scene/Object.h"

namespace vx {

class nextbtn : public Component {
 public:
  Ref<Object> BtnNext_Green;
  Ref<Object> BtnNext_Red;

  /// Moves on if the level has its outcome.
  void OnClick();
  /// The look for standing beside an advert offer.
  void State_x() { ShowRed(true); }
  void State_normal() { ShowRed(false); }

 private:
  void ShowRed(bool red);
};

}  // namespace vx
