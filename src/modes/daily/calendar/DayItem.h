// One day of the calendar: its number and its stars. A tap selects it, unless it is still to come.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "modes/daily/DailyHistory.h"

namespace vx {

class DayItem : public Component {
 public:
  int day = 0;
  bool active = false;  ///< it lies inside the month

  Ref<Label> dateNum;
  Ref<Image> typeImage;
  Sprite type_pass;   ///< of a day that can be selected
  Sprite type_today;  ///< of the selected day
  Ref<Object> star_parent;
  std::array<Ref<Object>, DailyHistory::kMaxStars + 1> star_point;  ///< a row for each number of stars
  Ref<Object> lock;                                                 ///< in their place, on a day to come
  Ref<Image> ringImg;                                               ///< marks today, whichever day is selected
  std::vector<Sprite> hotspot_Anim_sprites;
  bool isHotspot = false;

  void InitDayItem(int number, int nowday);
  /// Won on this day.
  int Stars() const;
  void SetHighLight();
  void SetDarkLight();

  void ResetDailyChallengeDate();
  void OnClick() { ResetDailyChallengeDate(); }
  /// Runs the ring until `isHotspot` is cleared.
  Routine HotSpotAnim();

 private:
  void OnShown() override;
  void OnPointerClick() override;
};

}  // namespace vx
