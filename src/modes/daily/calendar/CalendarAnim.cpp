/*
 * Scales the active cells up from nothing, each delayed by its row plus its column. Tweens of an
 * earlier wave are killed first, so that two never drive the same cell.
 */
#include "modes/daily/calendar/CalendarAnim.h"

namespace vx {
namespace {

constexpr float kPopTime = 0.25f;
constexpr float kWaveStep = 0.075f;

}  // namespace

void CalendarAnim::Anim() {
  for (Tween& pop : std::exchange(wave_, {})) pop.Kill();
  for (int i = 0; i < std::ssize(calendar->dayItemList); ++i) {
    DayItem& cell = *calendar->dayItemList[i];
    if (!cell.active) continue;
    // Cell 9 lies in row 1, column 2, so it waits 3 * 0.075 = 0.225 seconds.
    const int diagonal = i % Calendar::kColumns + i / Calendar::kColumns;
    cell.object().SetScale(0);
    wave_.push_back(ScaleTo(cell, 1, kPopTime).Ease(Ease::OutBack).Delay(kWaveStep * diagonal));
  }
}

}  // namespace vx
