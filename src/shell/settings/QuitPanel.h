// Asks whether the player really wants to leave.
#pragma once

#include "shell/popups/Popup.h"

namespace vx {

class QuitPanel : public Popup<QuitPanel, PopupId::Quit> {
 public:
  Ref<Object> yesbtn;
  Ref<Object> nobtn;

  void QuitGame();
  void Close();

 private:
  void OnShown() override;
};

}  // namespace vx
