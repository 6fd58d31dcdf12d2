/*
 * Builds the popup that offers a ticket for coins or a video, and the popup of chests. Each puts
 * its panel component on the card; the helpers then add parts under that component's object and
 * store them in its fields, so the panel must exist before a helper runs. Both popups prepare two
 * variants of their offer, one with a video button and one without, and hand both to the panel.
 * The chests refer back to the panel they belong to.
 */
#include "scenes/picture/PicturePopups.h"

#include "engine/Resources.h"
#include "modes/picture/PicRewardPanel.h"
#include "modes/picture/TicketPanel.h"
#include "scenes/kit/Adverts.h"
#include "scenes/kit/Kit.h"
#include "shell/widgets/ButtonAnim.h"

namespace vx {
namespace {

constexpr Vec2 kTicketButton{350, 150};
constexpr float kTicketRowY = -170;
// Chests are 264 by 240, so this leaves gaps of 16 and 15 between them.
constexpr Vec2 kChestPitch{280, 255};
constexpr float kOfferY = -545;

/// One variant of the ticket popup, with its coin button at `coinX`.
ui::Node BuildTicketOffer(TicketPanel& panel, std::string name, float coinX) {
  const ui::Node offer = ui::Group(panel.object(), std::move(name));
  ui::Label(offer, "", 46, {720, 170}).Wrapped().At(0, 20);
  const ui::Node coin = ui::Slab(offer, "OnClickCoin", Tint::Orange, kTicketButton).At(coinX, kTicketRowY);
  ui::Coin(coin.OnTap(panel, &TicketPanel::OnClickCoin), 84).At(-56, ui::FaceOf(coin));
  // Reads the price from the panel's constant, so the label follows a change there.
  ui::Heading(coin, std::to_string(TicketPanel::kPrice), 62, {130, 90}, LipOf(Tint::Orange)).At(46, ui::FaceOf(coin));
  return offer;
}

// Hangs the button on `panel_AD`, so that field must be set before this is called.
ui::Node BuildTicketVideo(TicketPanel& panel) {
  const ui::Node video =
      ui::Button(*panel.panel_AD, "OnClickAD", "video", Text("TicketVideo"), Tint::Blue, kTicketButton);
  auto& look = video.Add<ButtonColor>();
  look.btnImg = {video};
  look.normalbtn = {ui::Art("slab", Tint::Blue)};
  look.greybtn = {ui::Art("slab", Tint::Grey)};
  look.btnText = video;
  look.normal = LipOf(Tint::Blue);
  return video.At(190, kTicketRowY).OnTap(panel, &TicketPanel::OnClickAD);
}

PicRewardBox& BuildChest(PicRewardPanel& panel, Vec2 place) {
  const ui::Node cell = ui::Picture(panel.object(), "ui/inset").Named("BoxOpenAnim").Size(264, 240).With<ButtonAnim>();
  auto& box = cell.At(place.x, place.y).Add<PicRewardBox>();
  cell.OnTap(box, &PicRewardBox::BoxOpenAnim);
  box.rewardPanel = panel;
  box.boxSprites = Resources::Get().LoadFrames("chest");
  // Taking the front needs at least one frame, so the "chest" set must not be empty.
  box.boxImg = ui::Picture(cell, box.boxSprites.front()).Size(252, 231).At(0, 14);

  const ui::Node prize = ui::Picture(cell, "ui/pill").Size(196, 68).At(0, -74).Colored(kInk);
  box.coinItem = prize;
  box.coin_normal = ui::Art("shop/coins1");
  box.coin_full = ui::Art("shop/coins3");
  box.coinimg = ui::Picture(prize, box.coin_normal).Scale(0.46f).At(-62, 4);
  box.rewardText = ui::Label(prize, "", 44, {108, 60}).Colored(kWhite).At(34, 1);
  return box;
}

/// The keys that are left and the coins won so far.
void BuildChestTally(PicRewardPanel& panel, float y) {
  const ui::Node keys = ui::Group(panel.object(), "Keys").At(-340, y);
  auto& row = keys.Add<PicKeyManager>();
  for (int i = 0; i < PicRewardPanel::kKeys; ++i) {
    // The faint copy stays out of `row.key`, so it still marks the place when the key over it is
    // hidden.
    ui::Picture(keys, "picture/key").At(110 * i, 0).Colored(kBlack.WithAlpha(0.12f));
    row.key.push_back(ui::Picture(keys, "picture/key").At(110 * i, 0));
  }
  panel.picKeyItem = row;
  ui::Coin(panel.object(), 92).At(170, y);
  panel.totalRewardText = ui::Label(panel.object(), "", 64, {190, 90}).Aligned(Align::Left).At(325, y);
}

void BuildChestOffers(PicRewardPanel& panel) {
  const auto collect = [&](Object& parent, Tint tint, float width) {
    return ui::Button(parent, "GetReward", Text("ChestsCollect"), tint, {width, 150})
        .OnTap(panel, &PicRewardPanel::GetReward);
  };
  // Both variants start hidden and share one place, so only one of them should show at a time.
  // Here the buttons reach from -415 to -75 and from -55 to 415, which leaves 20 between them.
  const ui::Node withVideo = ui::Group(panel.object(), "btn_AD").At(0, kOfferY).Hidden();
  // Whoever does not want the video must still get at the coins.
  collect(withVideo, Tint::Orange, 340).At(-245, 0);
  ui::Button(withVideo, "OnClickAD", "video", Text("ChestsMoreKeys"), Tint::Green, {470, 150})
      .At(180, 0)
      .OnTap(panel, &PicRewardPanel::OnClickAD);
  panel.btn_AD = withVideo;
  panel.btn_noAD = ui::Group(panel.object(), "btn_noAD").At(0, kOfferY).Hidden();
  collect(*panel.btn_noAD, Tint::Green, 480);
}

}  // namespace

void BuildTicketPanel(Object& popups, const Theme& theme) {
  const ui::Node card = ui::Popup(popups, theme, Text("ModePicture"), {860, 960});
  auto& panel = card.Add<TicketPanel>();
  ui::Picture(ui::Picture(card, "picture/ticket/0").At(0, 255).Turned(8), "mode/picture").Size(124, 124).At(0, 6);

  // With the coin button at -190 and the video button at 190, each 350 wide, the pair reaches from
  // -365 to 365, just as wide as the 730 of the button below. Without the video, the coin button
  // stands in the middle.
  const ui::Node withVideo = BuildTicketOffer(panel, "panel_AD", -190);
  panel.panel_AD = withVideo;
  panel.expText = withVideo;
  panel.adbtn = BuildTicketVideo(panel);
  const ui::Node without = BuildTicketOffer(panel, "panel_NoAD", 0);
  panel.panel_NoAD = without;
  panel.expText2 = without;

  ui::Button(card, "Go", "play", Text("TicketEarn"), Tint::Green, {730, 150})
      .At(0, -340)
      .OnTap(panel, &TicketPanel::Go);
  ui::CloseButton(card, "ClosePanel").OnTap(panel, &TicketPanel::ClosePanel);
  // Over the explanation, which it answers for as long as it shows.
  panel.hintObject = ui::Notice(card, "ComingSoon", Text("ComingSoon")).At(0, 20).Size(780, 170);
}

PicRewardPanel& BuildPicRewardPanel(Object& popups, const Theme& theme) {
  const ui::Node card = ui::Popup(popups, theme, Text("ChestsTitle"), {940, 1360}).At(0, 20);
  auto& panel = card.Add<PicRewardPanel>();
  ui::Label(card, Text("ChestsHelp"), 44, {800, 110}).Wrapped().At(0, 535);
  for (int i = 0; i < PicRewardPanel::kChests; ++i) {
    // The remainder picks the column and the division the row, from the upper left: chest 0 stands
    // at (-280, 340), chest 4 at (0, 85) and chest 8 at (280, -170).
    panel.rewardBoxes.push_back(BuildChest(panel, Vec2{i % 3 - 1, 1 - i / 3} * kChestPitch + Vec2{0, 85}));
  }
  BuildChestTally(panel, -380);
  BuildChestOffers(panel);
  ui::CloseButton(card).OnTap(panel, &PicRewardPanel::Close);
  return panel;
}

}  // namespace vx
