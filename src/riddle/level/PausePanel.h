// The pause popup of a letter mode.
#pragma once

#include "shell/popups/Popup.h"

namespace vx {

class PausePanel : public Popup<PausePanel, PopupId::Pause> {
 public:
  void ClosePanel();
  /// To the level list.
  void LoadPackage();
  void BackToHome();
};

}  // namespace vx
