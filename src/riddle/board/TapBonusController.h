// After every sixth riddle, marks a few answer slots that pay a coin for their right letter.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vx {

class TapBonusController : public Component {
 public:
  /// Whether the riddle that is being set up gets marks.
  static bool IsDue();

  /// Draws and shows the marks.
  void InitBonus(int valueLength);
  /// Draws the slots to mark. A given '-' is never one: no letter would come to it.
  std::vector<int> GetPos() const;
  /// Per slot of the board as it stands: it carries a mark.
  std::vector<bool> bonusIndex() const;
  void SetMarks(const std::vector<bool>& marks);

 private:
  int count = 0;  // of slots
};

}  // namespace vx
