/*
 * Builds the purchase sheet for one catalogue entry and reports the choice made on it. The Buy
 * button passes true, while the Cancel button and the back key pass false; all of them end in
 * Finish, which closes the sheet and calls the answer.
 */
#include "local/store/PurchaseSheet.h"

#include "local/Takeover.h"
#include "platform/Strings.h"
#include "scenes/kit/Kit.h"
#include "scenes/store/ShopPopups.h"
#include "services/store/Catalogue.h"

namespace vx {
namespace {

constexpr Color kBackdrop = Color::Hex(0x12303f).WithAlpha(0.94f);

// An entry that removes adverts has a fixed title; any other is named by its number of coins.
std::string TitleOf(const CatalogueEntry& entry) {
  if (entry.RemovesAdverts()) return Text("ShopRemoveAds");
  return strings::Filled(Text("PurchaseCoins"), {std::to_string(entry.coins)});
}

void BuildCard(Object& screen, PurchaseSheet& sheet, int number) {
  // The number must belong to an entry of the catalogue.
  const CatalogueEntry& entry = ComsumableProductList.at(number);
  const ui::Node card = ui::Picture(screen, "ui/card").Size(940, 800).AtBottom(0, 620);
  ui::Ribbon(card, Text("PurchaseTitle"), Tint::Blue, 800).At(0, 400);
  const ui::Node row = ui::Picture(card, "ui/inset").Size(840, 260).At(0, 160);
  ProductPicture(row, number, 200).At(-270, 0);
  ui::Label(row, TitleOf(entry), 54, {500, 120}).Wrapped().At(130, 56);
  ui::Label(row, entry.PriceText(), 76, {500, 100}).At(130, -54);
  ui::Label(card, Text("PurchaseExplanation"), 42, {820, 150}).Wrapped().At(0, -66);
  ui::Button(card, "Cancel", Text("PurchaseCancel"), Tint::Grey, {380, 150})
      .At(-210, -250)
      .OnTap(sheet, &PurchaseSheet::Cancel);
  ui::Button(card, "Buy", Text("PurchaseBuy"), Tint::Green, {380, 150}).At(210, -250).OnTap(sheet, &PurchaseSheet::Buy);
}

}  // namespace

Template PurchaseSheet::For(int number, Answer answer) {
  return [number, answer = std::move(answer)](Object& root) -> Object& {
    const ui::Node screen = ui::Veil(root, "PurchaseSheet", kBackdrop);
    // Each spawned sheet gets its own copy of the answer, so the template can be used again.
    auto& sheet = screen.Add<PurchaseSheet>(answer);
    screen.Add<Takeover>().onBackKey.Join(sheet, &PurchaseSheet::Cancel);
    BuildCard(screen, sheet, number);
    return screen;
  };
}

void PurchaseSheet::Finish(bool bought) {
  // A second tap or a back key before the object is gone stops here, so the answer is given once.
  if (object().IsDoomed()) return;
  // Closing comes first, so the sheet is already doomed when the answer runs.
  object().Destroy();
  answer_(bought);
}

}  // namespace vx
