// The countdown display of the timed modes, with its alarm in the last seconds. The mode does the counting.
#pragma once

#include "engine/ui/Label.h"

namespace vx {

class Clock : public Component {
 public:
  static inline Ref<Clock> single;

  Ref<Label> text;
  Ref<Object> alarmFace;  ///< lights up behind the red of the last seconds
  // Its parents behind the scene's content, among it, and above the popups.
  Ref<Object> hideSorting;
  Ref<Object> normalSorting;
  Ref<Object> highSorting;

  /// Shows `t` whole seconds.
  void SetClock(int t);

  void SetHideSorting() { object().SetParent(*hideSorting); }
  void SetNormalSorting() { object().SetParent(*normalSorting); }
  void SetHighSorting() { object().SetParent(*highSorting); }

 private:
  void OnAttached() override { single = this; }
};

}  // namespace vx
