/*
 * Shows a page's title, progress or lock, and opens it in the level view. Init derives the lock
 * from the unlocked level, and OnClick relies on it.
 */
#include "riddle/list/PageButton.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/state/GameData.h"
#include "core/state/MPlayerPrefs.h"
#include "engine/ui/Button.h"
#include "riddle/list/LevelPages.h"
#include "riddle/list/PageControl.h"
#include "riddle/list/PageParent.h"

namespace vx {

void PageButton::Init(int number) {
  page = number;
  isUpdated();
  pageTitle->text = PageTitle(page, GameData::levelcount());

  const int size = LevelsOn(page, GameData::levelcount());
  // On page 2, which starts at 51, newest level 50 gives -1 and locks it, 51 gives 0 passed, and
  // 120 gives 69, capped at the page's 50.
  const int passed = std::min(GameData::level() - FirstLevelOf(page), size);
  freezed2 = passed < 0;
  object().Get<Button>()->interactable = !freezed2;
  lockimg->SetActive(freezed2);
  jinduBar->SetActive(!freezed2);
  if (freezed2) {
    face->sprite = lockedFace;
  } else {
    // A level file without levels, which only damage makes, leaves a page empty.
    jinduvalue->fill = size > 0 ? static_cast<float>(passed) / static_cast<float>(size) : 0;
    jindu->text = fmt::format("<color=#8b1d00>{}</color>/{}", passed, size);
  }
}

void PageButton::isUpdated() { updateTag->SetActive(MPlayerPrefs::GetBool(UpdatePageKey(GameData::lang(), page))); }

void PageButton::OnClick() {
  if (freezed || freezed2) return;
  MPlayerPrefs::SetBool(UpdatePageKey(GameData::lang(), page), false);
  isUpdated();
  // PageControl counts pages from 0. It is filled before it slides in.
  pageControl->ChangePage(page - 1);
  pageControl->Show();
  pageParent->Hide();
}

}  // namespace vx
