// The grid of the current month: six rows of seven cells, from Sunday, of which those outside the month are unseen.
#pragma once

#include <vector>

#include "modes/daily/calendar/DayItem.h"

namespace vx {

class Calendar : public Component {
 public:
  static constexpr int kColumns = 7;
  static constexpr int kRows = 6;

  Ref<Object> bg;            ///< as high as the month's rows need
  Ref<Object> trans_parent;  ///< holds the cells, and hangs from the top edge of `bg`
  Ref<Label> monthText;
  std::vector<Ref<DayItem>> dayItemList;  ///< in reading order

  void InitCalendar(int year, int month, int nowday);
  int GetMonthlyTotalPoint() const;
  DayItem& GetDayItem(int day) const { return *dayItemList.at(day + firstWeekday_ - 1); }

 private:
  int firstWeekday_ = 0;
};

}  // namespace vx
