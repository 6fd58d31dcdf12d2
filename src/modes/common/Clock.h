// The countdown display of the timed modes, with its alarm in the last seconds, and the count of their seconds. Each
// mode says which seconds count and what happens at 0.
#pragma once

#include <functional>

#include "engine/motion/Routine.h"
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
  /// Shows `from` and counts it down to 0, a second at a time. Seconds pass with the game's time, which stands still
  /// under a full-screen advert or a purchase sheet as the whole app does on a phone, and one counts only while the app
  /// has the focus and `counts` allows it.
  Routine CountDown(int from, std::function<bool()> counts);

  void SetHideSorting() { object().SetParent(*hideSorting); }
  void SetNormalSorting() { object().SetParent(*normalSorting); }
  void SetHighSorting() { object().SetParent(*highSorting); }

 private:
  void OnAttached() override { single = this; }
};

}  // namespace vx
