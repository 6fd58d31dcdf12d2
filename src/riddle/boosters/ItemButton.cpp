/*
 * Shows the usable stock on each button, or a price badge when there is none. A click hands the
 * stock to the live mode and then redraws, since the mode may have spent an item.
 */
#include "riddle/boosters/ItemButton.h"

#include "riddle/level/LetterMode.h"

namespace vx {
namespace {

constexpr Color kSpent{0.6f, 0.6f, 0.6f, 1};

/// Only the main sequence has a tutorial to hide its prices in.
bool AlwaysCharges() {
  const Ref<LetterMode> mode = LetterMode::Live();
  return mode && !mode->rules.freeInTutorial;
}

}  // namespace

int ItemButton::UsableItems() const {
  // The condition covers both tests: a skip in a mode that takes no skip items counts as 0, so its
  // price can show.
  return booster != Booster::Skip || LetterMode::Live()->rules.skipTakesItem ? OwnedItems(booster) : 0;
}

void ItemButton::ShowSpent(bool spent) { button->color = spent ? kSpent : kWhite; }

void ItemButton::ShowBadges(bool priced) {
  shownItems_ = UsableItems();
  nums->text = std::to_string(shownItems_);
  corn->SetActive(shownItems_ > 0);
  coin->SetActive(shownItems_ <= 0 && (priced || AlwaysCharges()));
}

void ItemButton::OnShown() { ShowBadges(IsTutorialOver()); }

void ItemButton::OnFrame(float) {
  // The qualified call bypasses overrides, so a change of stock redraws the badges and leaves the
  // dimming alone.
  if (UsableItems() != shownItems_) ItemButton::reset();
}

void ItemButton::reset() { ShowBadges(!AreBoostersFree()); }

void searchbtn::Click() {
  LiveMode::current->OnMagnifyingGlassClick(itemNums());
  ShowBadges(true);
}

void deletebtn::Click() {
  LiveMode::current->onTrashBinClick(itemNums());
  ShowBadges(IsTutorialOver());
  // Asked after the click, which may just have cleared the letters.
  ShowSpent(LiveMode::current->HadCleared());
}

void deletebtn::reset() {
  ItemButton::reset();
  ShowSpent(LiveMode::current->HadCleared());
}

void SkipItem::Click() {
  LiveMode::current->onClickPass(itemNums());
  ShowBadges(IsTutorialOver());
}

}  // namespace vx
