// Pops the calendar's cells in, as a wave from the top left corner, each time it is shown.
#pragma once

#include "modes/daily/calendar/Calendar.h"

namespace vx {

class CalendarAnim : public Component {
 public:
  Ref<Calendar> calendar;

  void Anim();

 private:
  void OnShown() override { Anim(); }

  std::vector<Tween> wave_;
};

}  // namespace vx
