// The buttons of the boosters that can be owned. Each shows the player's stock or, without one, the price.
#pragma once

#include "engine/ui/Label.h"
#include "riddle/boosters/Booster.h"
#include "riddle/boosters/helpbtn.h"

namespace vx {

class ItemButton : public helpbtn {
 public:
  Ref<Object> corn;  ///< the badge of owned items
  Ref<Label> nums;

  void reset() override;

 protected:
  explicit ItemButton(Booster booster) : booster(booster) {}

  void ShowBadges(bool priced);
  void ShowSpent(bool spent);

  const Booster booster;

 private:
  void OnShown() override;
  /// Items also come and go while the button is up: from the guide, the shop, a chest or a confirmed skip.
  void OnFrame(float dt) override;
  /// The owned items that the mode on screen accepts.
  int UsableItems() const;

  int shownItems_ = 0;
};

/// Reveals a letter.
class searchbtn : public ItemButton {
 public:
  searchbtn() : ItemButton(Booster::Reveal) {}

  static int itemNums() { return OwnedItems(Booster::Reveal); }
  void Click() override;
};

/// Removes the useless letters, and is dimmed once it has.
class deletebtn : public ItemButton {
 public:
  deletebtn() : ItemButton(Booster::Remove) {}

  static int itemNums() { return OwnedItems(Booster::Remove); }
  void Click() override;
  void reset() override;
};

/// Asks to skip the level.
class SkipItem : public ItemButton {
 public:
  SkipItem() : ItemButton(Booster::Skip) {}

  static int itemNums() { return OwnedItems(Booster::Skip); }
  void Click() override;
};

}  // namespace vx
