/*
 * Builds the booster row and the clear button, and hands them to the letter mode. Each booster
 * gets a holder in the row, then its component, then its pictures, and the label of its price tag
 * goes to the HintShower on the root.
 */
#include "scenes/letters/Boosters.h"

#include "riddle/boosters/ClearButton.h"
#include "riddle/boosters/HintShower.h"
#include "riddle/boosters/ItemButton.h"
#include "riddle/boosters/tipbtn.h"
#include "riddle/level/LetterMode.h"
#include "scenes/kit/Adverts.h"
#include "shell/widgets/CentredRow.h"

namespace vx {
namespace {

constexpr Vec2 kSize{176, 160};
// From centre to centre: 212 less the width of 176 leaves 36 between neighbours.
constexpr float kPitch = 212;

/// Returns the label of its price.
ui::Node DressBooster(helpbtn& button, const std::string& icon, Tint tint) {
  const ui::Node slab = button.object();
  button.normal = ui::Art("slab", tint);
  button.gray = ui::Art("slab", Tint::Grey);
  button.button = slab.Add<Image>(button.normal);
  ui::Icon(slab, icon, 102).At(0, ui::FaceOf(slab));
  const ui::Node tag = ui::PriceTag(slab, "");
  button.coin = tag;
  return tag;
}

tipbtn& BuildTipButton(Object& row, Ref<Label>& price) {
  auto& button = BoosterPlace(row, "tipbtn").Add<tipbtn>();
  price = DressBooster(button, "bulb", Tint::Violet);
  return button;
}

void BuildClearButton(const LetterScreen& screen, Object& parent) {
  const Vec2 place = screen.layout.RightCorner();
  const ui::Node holder = ui::Group(parent, "Clear").At(place.x, place.y);
  holder.Add<ClearButton>().button =
      ui::IconButton(holder, "Reset", "clear", screen.theme.accent, {112, 120}).OnTap(screen.mode, &LetterMode::Reset);
}

}  // namespace

// Returns the inner object, while the row's own child is its parent. Whoever wants the row to
// close up must hide that parent.
ui::Node BoosterPlace(Object& row, std::string name) {
  // The button stands in a holder, so that the row does not stir when it gives way to a press.
  return ui::Group(ui::Group(row, "Booster"), std::move(name)).Size(kSize.x, kSize.y).With<Button>();
}

// The one badge fills both fields, since a Node converts to the type that each field asks for.
ui::Node DressItem(ItemButton& button, const std::string& icon, Tint tint) {
  const ui::Node price = DressBooster(button, icon, tint);
  const ui::Node badge = ui::StockBadge(button.object());
  button.corn = badge;
  button.nums = badge;
  return price;
}

BoosterParts BuildBoosters(const LetterScreen& screen, Object& parent) {
  const ui::Node root = ui::Group(parent, "Buttons");
  // `KeepClearOfBanner` finds the row by this name under `BtnsTrans`, so the two must change
  // together.
  const ui::Node row = ui::Group(root, "BoosterRow").At(0, screen.layout.boostersY).With<CentredRow>(kPitch);
  auto& prices = root.Add<HintShower>();
  // Braced initialisers run from left to right, so this order is also the order in the row. The
  // price fields do not follow it: skip fills `t4` and the tip, though last, `t3`.
  const BoosterParts parts{root,
                           row,
                           BuildItem<searchbtn>(row, "searchbtn", "search", Tint::Blue, prices.t1),
                           BuildItem<deletebtn>(row, "deletebtn", "trash", Tint::Red, prices.t2),
                           BuildItem<SkipItem>(row, "SkipItem", "skip", Tint::Orange, prices.t4),
                           BuildTipButton(row, prices.t3)};
  screen.mode.BtnsTrans = root;
  // Hides the holder and not just the button, so that the row does not keep an empty place for it.
  screen.mode.tipBtn = ui::Node(*parts.tip.object().parent()).Hidden();
  screen.mode.adbtn = ui::AdvertButton(row);
  BuildClearButton(screen, root);
  return parts;
}

}  // namespace vx
