/*
 * Lays a month out over a fixed grid of cells and adds up its stars. InitCalendar has to run
 * first: it sets the weekday offset by which GetDayItem finds a cell, and the active flags by
 * which the total skips cells outside the month.
 */
#include "modes/daily/calendar/Calendar.h"

#include <algorithm>

#include "core/language/LanguageService.h"
#include "modes/daily/calendar/DateManager.h"

namespace vx {
namespace {

constexpr float kFiveRowsHeight = 623;
constexpr float kSixRowsHeight = 734;

}  // namespace

void Calendar::InitCalendar(int year, int month, int nowday) {
  const int days = DateManager::GetDaysInMonth(year, month);
  firstWeekday_ = DateManager::GetDayOfWeek(year, month, 1);
  monthText->text = LanguageService::GetStringByKey(DateManager::GetNameOfMonth(month));
  // 30 days from a Friday (5) make 35 and fit five rows; 31 make 36 and need the sixth.
  bg->size.y = days + firstWeekday_ > (kRows - 1) * kColumns ? kSixRowsHeight : kFiveRowsHeight;
  trans_parent->position.y = bg->size.y / 2;

  // A month that starts on a Wednesday (3) counts from -2, so its fourth cell is day 1.
  int day = 1 - firstWeekday_;
  for (const Ref<DayItem>& cell : dayItemList) {
    cell->active = day >= 1 && day <= days;
    cell->object().SetActive(cell->active);
    if (cell->active) cell->InitDayItem(day, nowday);
    ++day;
  }
}

int Calendar::GetMonthlyTotalPoint() const {
  int total = 0;
  for (const Ref<DayItem>& cell : dayItemList) {
    if (cell->active) total += cell->Stars();
  }
  return total;
}

}  // namespace vx
