// The popup entrances from before the panel manager. They arm the older mask, PanelMask.
#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "engine/scene/Object.h"

namespace vx {

class UIAnim : public Component {
 public:
  static inline Ref<UIAnim> _instance;

  // The lettering of the two next buttons.
  Sprite nextbtn_x;
  Sprite nextbtn;

  void onLanguageChanged(const std::string& language);

  /// Over the mask, from the end of this frame and a little more slowly than the others.
  static Routine PanelIn(Ref<Object> panel, Ref<Object> mask, Ref<Object> coinPanel);
  static Routine PanelIn(Ref<Object> panel, Ref<Object> mask);
  /// Without a mask, and so without becoming its target.
  static Routine PanelIn(Ref<Object> panel, float scale);

 private:
  void OnCreated() override;
  static Routine GrowOverMask(Ref<Object> panel, Ref<Object> mask, float seconds);
  static Routine Grow(Ref<Object> panel, float scale, float seconds);
};

}  // namespace vx
