// Lifts the lower areas of a level screen when the banner advert is tall enough to reach them.
#pragma once

#include "engine/scene/Object.h"
#include "platform/Device.h"

namespace vx {

class LayoutAdaptive : public Component {
 public:
  struct Fit {
    float lift = 0;
    float scale = 1;  ///< of the picture and the keys, where a wide screen has no room for the lift
  };

  Ref<Object> PictureArea;
  Ref<Object> KeyArea;
  Ref<Object> ValueArea;
  Ref<Object> ItemArea;  ///< the boosters, with the advert button

  /// `panelHeight` is the banner's, in pixels.
  static Fit FitFor(ScreenSize screen, float panelHeight);
  void SetLayout();

 private:
  void OnStarted() override { SetLayout(); }
};

}  // namespace vx
