/*
 * Builds the coin shop and the smaller offer that leads to it. In the shop, a ShoppingPanel on the
 * card is filled in step by step: each helper adds one part of the card and stores in the panel
 * the nodes that it has to change later. A product is known by its number throughout, which
 * selects its price, its picture and the purchase. The coin counter outside the popup must be
 * complete before the shop is built, because its text and end point are read here.
 */
#include "scenes/store/ShopPopups.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/Shell.h"
#include "services/ads/RewardTable.h"
#include "services/store/AdFreePanel.h"
#include "services/store/ShoppingPanel.h"
#include "shell/coins/CoinAnim.h"
#include "shell/coins/CoinPanel.h"
#include "shell/coins/SunLightFade.h"
#include "shell/widgets/loading.h"

namespace vx {
namespace {

// Indexed by product number, so the order must match ComsumableProductList, with the coin packs
// first.
constexpr const char* kProductPictures[]{"shop/coins1", "shop/coins2", "shop/coins3", "shop/no-ads"};
// One tint for each coin pack. BuildShop runs up to kCoinPacks, so a further pack needs an entry
// here, or the read goes past the end.
constexpr Tint kPackTints[]{Tint::Blue, Tint::Violet, Tint::Orange};
constexpr float kPackPitch = 300;
constexpr Vec2 kPriceSize{250, 136};
// Leaves a margin of 25 at the right: the button ends at 294 + 125 = 419, and half of a row 888
// wide is 444.
constexpr float kRowButtonX = 294;

ui::Node PriceButton(Object& parent, ShoppingPanel& shop, int number) {
  const ui::Node price =
      ui::Button(parent, "BuyComsumable", ComsumableProductList[number].PriceText(), Tint::Green, kPriceSize);
  price.As<Label>().style.size = 56;
  // The number is captured by value because the parameter is gone when the tap comes. The shop is
  // a reference, and sits on the card that holds this button.
  return price.OnTap(shop, [&shop, number] { shop.BuyComsumable(number); });
}

void BuildBalance(Object& card, ShoppingPanel& shop) {
  const ui::Node pill = ui::Picture(card, "ui/pill").Size(340, 84).At(16, 514).Colored(kInk.WithAlpha(0.14f));
  ui::Coin(pill, 104).At(-150, 0);
  shop.coin1 = ui::Label(pill, "", 58, {240, 76}).At(26, 1);
}

void BuildPack(Object& card, ShoppingPanel& shop, int number) {
  const Tint tint = kPackTints[number];
  // Packs 0, 1 and 2 stand at -300, 0 and 300. The row is centred for three packs only.
  const ui::Node pack = ui::Group(card, "Pack").At(kPackPitch * static_cast<float>(number - 1), 214);
  ui::Picture(pack, ui::Art("slab", tint)).Size(288, 440);
  ui::Heading(pack, std::to_string(ComsumableProductList[number].coins), 78, {250, 100}, LipOf(tint)).At(0, 146);
  ui::Picture(pack, "ui/glow").Size(290, 290).At(0, -10).Colored(kWhite.WithAlpha(0.8f));
  shop.coin[number] = ProductPicture(pack, number, 210).At(0, -10);
  PriceButton(pack, shop, number).At(0, -212);
}

/// A wide row, whose picture goes on the left and whose button goes on the right.
ui::Node Row(Object& card, std::string name, float y) {
  return ui::Picture(card, "ui/inset").Named(std::move(name)).Size(888, 216).At(0, y);
}

void BuildRemoveAdverts(Object& card, ShoppingPanel& shop) {
  const ui::Node row = Row(card, "RemoveAdverts", -212);
  ProductPicture(row, kRemoveAdverts, 166).At(-332, 0);
  // Text and price share a group, so that the offer can be hidden as a whole. The thanks lie
  // across the same stretch of the row, from -210 to 410, so the two must not show together. The
  // product's picture is in neither and stays.
  const ui::Node offer = ui::Group(row, "Offer");
  ui::Label(offer, Text("ShopRemoveAds"), 52, {380, 180}).Wrapped().At(-32, 0);
  PriceButton(offer, shop, kRemoveAdverts).At(kRowButtonX, -4);
  shop.freebtn = offer;
  shop.thanks = ui::Label(row, Text("ShopAdsRemoved"), 48, {620, 180}).Wrapped().At(100, 0);
}

void BuildAdvertOffer(Object& card, ShoppingPanel& shop) {
  const ui::Node row = Row(card, "FreeCoins", -452);
  ui::Picture(row, "shop/video").At(-332, 0);
  ui::Label(row, Text("ShopWatchVideo"), 44, {380, 104}).Wrapped().At(-32, 44);
  shop.cointrans = ui::Coin(row, 76).At(-100, -48);
  ui::Label(row, "+" + std::to_string(RewardTable::kCoins), 60, {150, 76}).Aligned(Align::Left).At(22, -48);

  const ui::Node watch = ui::Button(row, "WacthAds", Text("ShopFree"), Tint::Blue, kPriceSize).At(kRowButtonX, -4);
  shop.button = watch.OnTap(shop, &ShoppingPanel::WacthAds);
  // The caption and the spinner lie over each other on the button. The shop gets each as an object
  // of its own, apart from the button itself.
  shop.text = watch.As<Label>().object();
  shop.loading = ui::Picture(watch, "ui/spinner").Size(84, 84).At(0, ui::FaceOf(watch)).With<loading>();
}

// A recipe for a coin, stored in the shop as a function: no coin exists until it is called, and
// each call adds a new one under the given parent.
Object& ThrownCoin(Object& parent) {
  const ui::Node coin = ui::Coin(parent, 68);
  coin.Add<CoinAnim>().efx = ui::CoinFlash;
  return coin;
}

}  // namespace

ui::Node ProductPicture(Object& parent, int number, float height) {
  const ui::Node picture = ui::Picture(parent, kProductPictures[number]);
  // Scales both sides by one factor, which keeps the proportions: a picture of 300 x 400 asked for
  // at 210 is multiplied by 0.525 and becomes 157.5 x 210. Its own height must not be zero.
  picture->size *= height / picture->size.y;
  return picture;
}

void BuildShop(Object& popups, const Theme& theme, const CoinPanel& counter) {
  const ui::Node card = ui::Popup(popups, theme, Text("ShopTitle"), {980, 1300}).At(0, 10);
  auto& shop = card.Add<ShoppingPanel>();
  BuildBalance(card, shop);
  for (int number = 0; number < kCoinPacks; ++number) BuildPack(card, shop, number);
  BuildRemoveAdverts(card, shop);
  BuildAdvertOffer(card, shop);
  ui::CloseButton(card, "ClosePanel").OnTap(shop, &ShoppingPanel::ClosePanel);
  shop.coin2 = counter.cointext;
  shop.coinpanel = counter.endPoint;
  shop.coinimg = ThrownCoin;
}

void BuildAdFreeOffer(Object& popups, const Theme& theme) {
  const ui::Node card = ui::Popup(popups, theme, Text("AdFreeTitle"), {860, 1000});
  auto& offer = card.Add<AdFreePanel>();
  // The rays come before the product at the same place, so that they lie behind it.
  ui::Picture(card, "ui/rays").Size(520, 520).At(0, 200).With<SunLightFade>();
  ProductPicture(card, kRemoveAdverts, 320).At(0, 200);
  ui::Label(card, Text("ADsFreePanel"), 48, {740, 240}).Wrapped().At(0, -110);
  ui::Button(card, "OnClickShop", "cart", Text("AdFreeToShop"), Tint::Green, {560, 160})
      .At(0, -350)
      .OnTap(offer, &AdFreePanel::OnClickShop);
  ui::CloseButton(card).OnTap(offer, &AdFreePanel::Close);
}

}  // namespace vx
