// The main sequence in pages ("packages") of fifty levels, as the level list shows it. Pages count from 1.
#pragma once

#include <string>

namespace vx {

class ScrollView;

inline constexpr int kLevelsPerPage = 50;

constexpr int PageOf(int level) { return (level - 1) / kLevelsPerPage + 1; }
constexpr int FirstLevelOf(int page) { return (page - 1) * kLevelsPerPage + 1; }
/// "P-2(51~100)".
std::string PageTitle(int page, int levelCount);
int LevelsOn(int page, int levelCount);

/// The preference that is 1 from when an update changes a passed level of the page until the page is opened.
std::string UpdatePageKey(const std::string& language, int page);

/// Scrolls that many rows of a list out at the top, as far as it goes.
void ScrollPastRows(ScrollView& list, int rows);

}  // namespace vx
