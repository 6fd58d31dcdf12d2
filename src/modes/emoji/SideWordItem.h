// The two buttons that each buy one side word of an emoji level, and are dimmed once they have.
#pragma once

#include "riddle/boosters/ItemButton.h"

namespace vx {

class SideWordItem : public ItemButton {
 public:
  bool showed = false;

  void Click() override;
  void SetButton(bool isShown);

 protected:
  using ItemButton::ItemButton;
};

class LeftPicItem : public SideWordItem {
 public:
  LeftPicItem() : SideWordItem(Booster::LeftWord) {}
};

class RightPicItem : public SideWordItem {
 public:
  RightPicItem() : SideWordItem(Booster::RightWord) {}
};

}  // namespace vx
