// The notice that there is no connection.
#pragma once

#include "core/device/AudioManager.h"
#include "shell/legacy/PanelMask.h"

namespace vx {

class NoConnect : public Component {
 public:
  void NoConnectClose() {
    AudioManager::PlayClick();
    PanelMask::_instance->ClosePanel(false);
  }
};

}  // namespace vx
