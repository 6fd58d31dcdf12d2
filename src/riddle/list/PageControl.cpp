/*
 * Fills a fixed set of level buttons with the levels of one page and turns between pages.
 * ChangePage sets the page first, because the scroll position, title and arrows follow from it.
 */
#include "riddle/list/PageControl.h"

#include "core/state/GameData.h"
#include "riddle/list/LevelPages.h"

namespace vx {
namespace {

/// The levels that stay in sight above the one being played.
constexpr int kLevelsAbove = 1;

}  // namespace

void PageControl::ChangePage(int index) {
  const int levelcount = GameData::levelcount();
  const int max = levelcount / kLevelsPerPage;
  if (index < 0 || index > max) return;
  page = index;

  int level = FirstLevelOf(page + 1);
  for (const auto& button : btnList) {
    // Buttons beyond the last level are hidden and not filled.
    button->object().SetActive(level <= levelcount);
    if (level <= levelcount) button->InitSelf(level, levelcount);
    ++level;
  }
  ResetScrollbar();
  pageTitle->text = PageTitle(page + 1, levelcount);
  leftArrow->SetActive(page > 0);
  rightArrow->SetActive(page + 1 < PageOf(levelcount));
}

void PageControl::Turn(int pages) {
  // The freeze is checked here and not in ChangePage, which a page button calls while this view is
  // still frozen aside.
  if (!freezed) ChangePage(page + pages);
}

void PageControl::ResetScrollbar() {
  const int playing = GameData::playingLevel();
  ScrollPastRows(*list, PageOf(playing) == page + 1 ? playing - FirstLevelOf(page + 1) - kLevelsAbove : 0);
}

void PageControl::SetFreezed(bool frozen) {
  freezed = frozen;
  for (const auto& button : btnList) button->freezed = frozen;
}

}  // namespace vx
