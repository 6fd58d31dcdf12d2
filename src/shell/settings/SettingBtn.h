// The red dot on the settings button, which leads the player to the themes.
#pragma once

#include "engine/scene/Object.h"
#include "shell/settings/ThemeChange.h"

namespace vx {

class SettingBtn : public Component {
 public:
  Ref<Object> hotpoint;

 private:
  void OnShown() override { hotpoint->SetActive(!ThemeChange::HasShown()); }
  void OnPointerClick() override { hotpoint->SetActive(false); }
};

}  // namespace vx
