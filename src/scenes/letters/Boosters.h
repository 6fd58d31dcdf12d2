// The row of boosters under the keyboard, and the button that clears the board.
#pragma once

#include "scenes/letters/LetterScreen.h"

namespace vx {

class ItemButton;
class helpbtn;

struct BoosterParts {
  ui::Node root;  ///< the mode's `BtnsTrans`
  ui::Node row;   ///< centres whichever of its children are shown
  helpbtn& reveal;
  helpbtn& remove;
  helpbtn& skip;
  helpbtn& tip;  ///< hidden, as the mode's `tipBtn`
};

/// Also gives the mode its advert button and the scene its prices.
BoosterParts BuildBoosters(const LetterScreen& screen, Object& parent);

/// A bare button at the end of the row.
ui::Node BoosterPlace(Object& row, std::string name);
/// Gives a bare button its pictures and badges, and returns its price tag.
ui::Node DressItem(ItemButton& button, const std::string& icon, Tint tint);

/// A booster that can be owned, at the end of the row.
template <class Kind>
Kind& BuildItem(Object& row, std::string name, const std::string& icon, Tint tint, Ref<Label>& price) {
  auto& button = BoosterPlace(row, std::move(name)).Add<Kind>();
  price = DressItem(button, icon, tint);
  return button;
}

}  // namespace vx
