// The dimming mask from before the panel manager. It closes one target popup, once an entrance of UIAnim has armed it.
#pragma once

#include "engine/Hook.h"
#include "engine/ui/Image.h"

namespace vx {

class PanelMask : public Component {
 public:
  static inline Ref<PanelMask> _instance;
  /// The sign-in panel is never closed this way.
  static inline Hook<bool(const Object& popup)> isDailyPanel;

  bool isopening = false;  ///< the target's entrance is still running
  bool interact = false;   ///< the mask may close its target

  /// Also brings the popup to the front.
  void SetTarget(Ref<Object> popup);
  Ref<Object> GetTarget() const { return targetPanel; }
  void ClosePanel(bool destroy);

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnPointerClick() override { ClosePanel(false); }
  void FinishClosing(Object& popup, bool destroy);

  Ref<Object> targetPanel;
  Ref<Image> image_;
  Tween shrink_;
};

}  // namespace vx
