/*
 * Gives a day one of three looks: still to come, selected, or open to selection. InitDayItem picks
 * it from the day's number, today and the selection in DailyHistory. A tap goes to DailyChallenge,
 * which dims the old cell, lights the new one and stores the selection. Today's cell also runs a
 * ring, which does not depend on the selection.
 */
#include "modes/daily/calendar/DayItem.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "modes/daily/calendar/DailyChallenge.h"

namespace vx {
namespace {

constexpr Color kPastNumber{0.46f, 0.46f, 0.46f, 1};
constexpr Color kFutureNumber{0.675f, 0.313f, 0.125f, 1};
constexpr float kRingStep = 0.1f;

}  // namespace

void DayItem::InitDayItem(int number, int nowday) {
  day = number;
  dateNum->text = std::to_string(day);
  isHotspot = day == nowday;
  const bool hasCome = day <= nowday;
  object().Get<Button>()->interactable = hasCome;
  star_parent->SetActive(hasCome);
  lock->SetActive(!hasCome);
  // With two stars row 2 is shown, and rows 0, 1 and 3 are hidden.
  for (int stars = 0; stars < std::ssize(star_point); ++stars) star_point[stars]->SetActive(stars == Stars());

  if (!hasCome) {
    typeImage->color = kClearWhite;
    dateNum->color = kFutureNumber;
  } else if (day == DailyHistory::day) {
    SetHighLight();
  } else {
    SetDarkLight();
  }
}

int DayItem::Stars() const {
  // A day not played is stored as -1 and becomes 0 below, so that it takes nothing from the
  // month's total.
  const int stored = DailyHistory::GetHistoryWithDate(DailyHistory::year, DailyHistory::month, day);
  // No run wins more, so more is damage: it would open the month chests, and its sum would overflow the total.
  return stored > DailyHistory::kMaxStars ? 0 : std::max(0, stored);
}

void DayItem::SetHighLight() {
  typeImage->sprite = type_today;
  dateNum->color = kWhite;
}

void DayItem::SetDarkLight() {
  typeImage->sprite = type_pass;
  dateNum->color = kPastNumber;
}

void DayItem::OnPointerClick() {
  if (day <= DailyHistory::nowday) ResetDailyChallengeDate();
}

void DayItem::ResetDailyChallengeDate() { DailyChallenge::single->SetActiveDay(day); }

void DayItem::OnShown() {
  if (isHotspot) StartRoutine(&DayItem::HotSpotAnim);
}

Routine DayItem::HotSpotAnim() {
  isHotspot = true;
  ringImg->object().SetActive(true);
  // The remainder makes the sprites loop: with four of them, frame 5 shows sprite 1. The flag is
  // read once a step, so the ring can outlast its clearing by up to 0.1 seconds.
  for (std::size_t frame = 0; isHotspot; ++frame) {
    ringImg->sprite = hotspot_Anim_sprites[frame % hotspot_Anim_sprites.size()];
    co_await Seconds(kRingStep);
  }
  ringImg->object().SetActive(false);
}

}  // namespace vx
