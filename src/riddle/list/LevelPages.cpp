/*
 * Does the page arithmetic of the level list and turns a row count into a scroll position.
 */
#include "riddle/list/LevelPages.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"

namespace vx {

std::string PageTitle(int page, int levelCount) {
  const int first = FirstLevelOf(page);
  return fmt::format("P-{}({}~{})", page, first, first + LevelsOn(page, levelCount) - 1);
}

// With 120 levels, page 3 starts at 101 and holds 20; page 4 would give -30 and is clamped to 0.
int LevelsOn(int page, int levelCount) { return std::clamp(levelCount - FirstLevelOf(page) + 1, 0, kLevelsPerPage); }

std::string UpdatePageKey(const std::string& language, int page) {
  return fmt::format("{}_UpdatePage_{}", language, page);
}

void ScrollPastRows(ScrollView& list, int rows) {
  Grid& grid = *list.content->Get<Grid>();
  grid.Arrange();
  const float travel = list.content->size.y - list.object().size.y;
  // Position 1 is the top: three rows of 100 over a travel of 1000 give 0.7. Content that fits has
  // no travel to divide by.
  list.SetVerticalPosition(travel > 0 ? 1 - static_cast<float>(rows) * grid.pitch.y / travel : 1);
}

}  // namespace vx
