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

void ItemButton::ShowBadges(bool priced) {
  shownItems_ = OwnedItems(booster_);
  nums->text = std::to_string(shownItems_);
  corn->SetActive(shownItems_ > 0);
  coin->SetActive(shownItems_ <= 0 && (priced || AlwaysCharges()));
}

void ItemButton::OnShown() { ShowBadges(IsTutorialOver()); }

void ItemButton::OnFrame(float) {
  if (OwnedItems(booster_) != shownItems_) ItemButton::reset();
}

void ItemButton::reset() { ShowBadges(!AreBoostersFree()); }

void searchbtn::Click() {
  LiveMode::current->OnMagnifyingGlassClick(itemNums());
  ShowBadges(true);
}

void deletebtn::Click() {
  LiveMode::current->onTrashBinClick(itemNums());
  ShowBadges(IsTutorialOver());
  ShowUse();
}

void deletebtn::reset() {
  ItemButton::reset();
  ShowUse();
}

void deletebtn::ShowUse() { button->color = LiveMode::current->HadCleared() ? kSpent : kWhite; }

void SkipItem::Click() {
  LiveMode::current->onClickPass(itemNums());
  ShowBadges(IsTutorialOver());
}

}  // namespace vx
