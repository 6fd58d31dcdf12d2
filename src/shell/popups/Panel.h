// Grows a popup onto the screen and shrinks it away.
#pragma once

#include "engine/scene/Object.h"
#include "shell/Callback.h"

namespace vx {

/// How long a popup takes to open or close, unless its caller says otherwise.
inline constexpr float kPopupTime = 0.3f;

class Panel : public Component {
 public:
  bool easytoClose = true;  ///< by the back key
  bool destroyAfterClose = false;

  // Each interrupts the other, whose callback is then lost, and is ignored while it is already under way.
  void Open(float dt = kPopupTime, Callback callback = {}, float delay = 0);
  void Close(float dt = kPopupTime, Callback callback = {});

  /// Makes way for a popup that opens over it: it stays shown, at scale 0. An opening under way counts as done.
  void StepAside();

 private:
  void Opened();

  Tween largenTween;
  Tween minifyTween;
  Callback onOpened_;
};

}  // namespace vx
