/*
 * Builds the popup that ends a daily game and hands EndPanel both looks of each changing part: the
 * normal and the grey ribbon, the cheering and the sad mascot, the full and the missing star. The
 * title's outline is the exception, for TitleOutline derives it from the ribbon on its own.
 */
#include "scenes/daily/ResultPopup.h"

#include "modes/daily/EndPanel.h"
#include "scenes/kit/Kit.h"
#include "services/ads/RewardTable.h"

namespace vx {
namespace {

constexpr float kButtonsY = -425;

/// Outlines the title in the lip of the ribbon that shows: the theme's, or grey for a run without stars.
class TitleOutline : public Component {
 public:
  TitleOutline(Ref<EndPanel> result, Ref<Label> title, Color normal)
      : result_(std::move(result)), title_(std::move(title)), normal_(normal) {}

 private:
  // Compares the ribbon's current sprite in each late frame, so code that swaps the ribbon need
  // not tell the title.
  void OnLateFrame() override {
    const Color outline = result_->ribbon->sprite == result_->ribbon_grey ? LipOf(Tint::Grey) : normal_;
    TextStyle& style = title_->style;
    if (style.outlineColor != outline) style.outlineColor = style.shadowColor = outline;
  }

  Ref<EndPanel> result_;
  Ref<Label> title_;
  Color normal_;
};

void BuildStars(ui::Node card, EndPanel& result) {
  result.star_Normal = ui::Art("ui/star");
  result.star_Grey = ui::Art("daily/star-missing");
  // Sides -1, 0 and 1 give x = -220, 0 and 220, so the list runs from left to right. The middle
  // star is larger, upright and 35 higher, and all start grey.
  for (const float side : {-1.0f, 0.0f, 1.0f}) {
    const bool isMiddle = side == 0;
    result.stars.push_back(ui::Picture(card, result.star_Grey)
                               .At(side * 220, isMiddle ? 380 : 345)
                               .Scale(isMiddle ? 1.7f : 1.4f)
                               .Turned(side * -14));
  }
}

void BuildButtons(ui::Node card, EndPanel& result) {
  // Makes a new button on each call, as the popup needs two: a wide one that stands alone and a
  // narrower one beside the advert button.
  const auto collect = [&](Object& parent, float width) {
    return ui::Button(parent, "Collect", Text("DailyCollect"), Tint::Green, {width, 160})
        .OnTap(result, &EndPanel::Collect);
  };
  result.collect = collect(card, 480).At(0, kButtonsY);

  // Takes the same place as the wide button. Being one group, the pair can be shown or hidden in a
  // single step.
  const ui::Node group = ui::Group(card, "AdGroup").At(0, kButtonsY);
  result.adGroup = group;
  collect(group, 370).At(-195, 0);
  const ui::Node advert =
      ui::Button(group, "WatchAds", "video", "+" + std::to_string(RewardTable::kCoins), Tint::Orange, {370, 160});
  advert.At(195, 0).OnTap(result, &EndPanel::WatchAds);
  // A centred label of 140 ends at 70, which leaves room for the coin, whose left edge is at 114 -
  // 38 = 76.
  advert.As<Label>().object().position.x = 0;
  advert.As<Label>().object().size.x = 140;
  ui::Coin(advert, 76).At(114, ui::FaceOf(advert));
}

}  // namespace

void BuildEndPanel(Object& popups, const Theme& theme) {
  const ui::Node card = ui::Popup(popups, theme, Text("DailyResultTitle"), {880, 1140});
  auto& result = card.Add<EndPanel>();
  result.ribbon = ui::Node(*card->Find("Title"));
  // Read before anything can swap the sprite, so that the theme's own ribbon can be put back.
  result.ribbon_normal = result.ribbon->sprite;
  result.ribbon_grey = ui::Art("ribbon", Tint::Grey);
  card.Add<TitleOutline>(&result, result.ribbon->object().GetInChildren<Label>(), LipOf(theme.ribbon));
  result.center_normal = ui::Art("mascot/cheer");
  result.center_fail = ui::Art("mascot/sad");
  result.centerSqur = ui::Picture(card, result.center_normal).At(0, 62).Scale(1.35f);
  BuildStars(card, result);

  const ui::Node prize = ui::Picture(card, "ui/inset").Size(400, 140).At(0, -230);
  ui::Coin(prize, 100).At(-72, 0);
  result.rewardText = ui::Label(prize, "", 84, {170, 110}).At(85, 0).Aligned(Align::Left);
  BuildButtons(card, result);
}

}  // namespace vx
