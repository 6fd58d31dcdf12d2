// One theme in the picker.
#pragma once

#include "engine/ui/Image.h"
#include "shell/settings/ThemePanel.h"

namespace vx {

class ThemeChoseBtn : public Component {
 public:
  Ref<ThemePanel> themePanel;
  Ref<Image> mark;  ///< the tick on the chosen theme
  int themeID = 0;

  void SetMark(bool on) { mark->color = on ? kWhite : kClearWhite; }

 private:
  void OnPointerClick() override { themePanel->SetChoseID(themeID); }
};

}  // namespace vx
