#include "scenes/kit/Adverts.h"

#include "scenes/kit/Kit.h"
#include "services/ads/ADloading.h"
#include "services/ads/RewardTable.h"
#include "services/ads/WacthAds.h"
#include "shell/widgets/HintObject.h"

namespace vx::ui {
namespace {

constexpr Color kNight = Color::Hex(0x1d1545);

}  // namespace

Node PriceTag(Object& booster, std::string coins) {
  const Node pill = Picture(booster, "ui/pill").Size(140, 52).At(4, -62).Colored(kNight);
  Coin(pill, 52).At(-50, 0);
  Label(pill, std::move(coins), 36, {84, 52}).Colored(kWhite).At(20, 1);
  return pill;
}

Node StockBadge(Object& booster) {
  const Node badge = Picture(booster, Art("round", Tint::Green)).Size(76, 80).At(70, 62);
  Heading(badge, "", 40, {62, 56}, LipOf(Tint::Green)).At(0, 5);
  return badge;
}

Node AdvertButton(Object& parent) {
  // The slab gives way to a press, and the holder comes and goes with the advert.
  const Node holder = Group(parent, "WacthAds");
  const Node slab = IconButton(holder, "OnClick", "video", Tint::Green, {176, 160});
  slab.OnTap(holder.Add<WacthAds>(), &WacthAds::OnClick);
  PriceTag(slab, "+" + std::to_string(RewardTable::kCoins));
  return holder;
}

Node Notice(Object& parent, std::string name, std::string text) {
  const Node notice = Picture(parent, "ui/pill").Named(std::move(name)).Size(940, 150).Colored(kNight).Hidden();
  notice.Add<HintObject>().hintText = Label(notice, std::move(text), 42, {840, 124}).Wrapped().Colored(kWhite);
  return notice;
}

void AdvertWait(Object& parent) {
  const Node veil = Veil(parent, "ADloading", kBlack.WithAlpha(0.7f));
  auto& wait = veil.Add<ADloading>();
  wait._rtrans = Picture(veil, "ui/spinner").Size(260, 260);
  wait._rtrans->scale.x = -1;  // it turns against the clock, and the largest dot should lead
  // A slab of its own, since the veil lets the panel underneath show through.
  const Node disc = Picture(veil, Art("round", Tint::Green)).Scale(1.2f);
  Icon(disc, "video", 80).At(0, FaceOf(disc));
  wait.hintObject = Notice(parent, "AdNotReady", Text("AdNotReady"));
}

}  // namespace vx::ui
