// The two ways in which a toggle shows that it is on.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace vx {

/// Follows the toggle on its object.
class ToggleLook : public Component {
 private:
  virtual void ShowState(bool on) = 0;

  void OnCreated() override {
    const Ref<Toggle> toggle = object().Get<Toggle>();
    toggle->onValueChanged.Join(*this, &ToggleLook::ShowState);
    ShowState(toggle->IsOn());
  }
};

class ToggleChange : public ToggleLook {
 public:
  Ref<Image> bg;  ///< shows only while the toggle is on

 private:
  void ShowState(bool on) override { bg->color = on ? kWhite : kClearWhite; }
};

class ToggleChange_theme2 : public ToggleLook {
 public:
  Ref<Label> name;  ///< green while the toggle is on

 private:
  void ShowState(bool on) override { name->color = on ? Color::Hex(0x00ff00) : kWhite; }
};

}  // namespace vx
