/*
 * A tap on an unsold word pays first, then reveals it through the mode's picture.
 */
#include "modes/emoji/SideWordItem.h"

#include "modes/emoji/EmojiControl.h"
#include "riddle/board/ValueParent.h"

namespace vx {

void SideWordItem::Click() {
  if (showed || !ValueParent::single->IsOpen()) return;
  EmojiControl& mode = *EmojiControl::single;
  if (!PayFor(booster, OwnedItems(booster))) return mode.Shopping();
  booster == Booster::LeftWord ? mode.emoji->ShowLeft() : mode.emoji->ShowRight();
  // Saved last, so that the record holds the word just paid for.
  mode.SaveGame();
}

void SideWordItem::SetButton(bool isShown) {
  showed = isShown;
  ShowSpent(isShown);
}

}  // namespace vx
