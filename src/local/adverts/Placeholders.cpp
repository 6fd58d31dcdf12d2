#include "local/adverts/Placeholders.h"

#include "local/Takeover.h"
#include "local/adverts/FullScreenAdvert.h"
#include "scenes/kit/Kit.h"

namespace vx {
namespace {

constexpr int kBannerLayer = 40;

constexpr Color kBannerColor = Color::Hex(0x0c0820).WithAlpha(0.85f);
constexpr Color kBackdrop = Color::Hex(0x12303f);
constexpr Color kQuietText = Color::Hex(0xb9c4d6);

// What differs between the formats' posters: a text key, a picture and the ribbon's tint.
struct Look {
  const char* title;
  const char* picture;
  Tint tint;
};

// The interstitial's look is also the fallback for any format not tested above it.
Look LookOf(AdFormat format) {
  if (format == AdFormat::Rewarded) return {"AdvertRewarded", "shop/video", Tint::Green};
  if (format == AdFormat::AppOpen) return {"AdvertAppOpen", "mascot/cheer", Tint::Violet};
  return {"AdvertInterstitial", "mascot/think", Tint::Blue};
}

// The whole card takes the tap. The ribbon, picture and texts are its children and are placed
// relative to it.
void BuildPoster(Object& screen, FullScreenAdvert& advert, const Look& look) {
  const ui::Node poster = ui::Picture(screen, "ui/card").Named("ClickAdvert").Size(880, 900).At(0, 130);
  poster.OnTap(advert, &FullScreenAdvert::Click);
  ui::Ribbon(poster, Text(look.title), look.tint, 760).At(0, 450);
  const ui::Node picture = ui::Picture(poster, look.picture).At(0, 140);
  // Scales both sides by one factor to make the picture 380 high: 500 by 760 becomes 250 by 380.
  // The height must not be 0.
  picture->size *= 380 / picture->size.y;
  ui::Label(poster, Text("AdvertPlaceholder"), 64, {780, 90}).At(0, -130);
  ui::Label(poster, Text("AdvertExplanation"), 42, {760, 190}).Wrapped().At(0, -280);
}

// The two groups stand at the same spot, so only one may be visible at a time; `finished` starts
// hidden. The returned references let the component switch them and update the bar and the
// seconds, which start empty.
FullScreenAdvert::Countdown BuildCountdown(Object& screen) {
  const ui::Node running = ui::Group(screen, "Running").At(0, -470);
  const ui::Node bar = ui::ProgressBar(ui::Group(running, "Bar").At(60, 0), Tint::Green, 700).fill;
  bar.As<Image>().fill = 0;
  const ui::Node dial = ui::Picture(running, ui::Art("round", Tint::Orange)).At(-370, 0);
  const ui::Node seconds = ui::Heading(dial, "", 68, {90, 90}, LipOf(Tint::Orange)).At(0, ui::FaceOf(dial));
  ui::Label(running, Text("AdvertKeepWatching"), 46, {900, 130}).Wrapped().Colored(kWhite).At(0, -140);

  const ui::Node finished = ui::Group(screen, "Finished").At(0, -470).Hidden();
  const ui::Node seal = ui::Picture(finished, ui::Art("round", Tint::Green));
  ui::Icon(seal, "check", 68).At(0, ui::FaceOf(seal));
  ui::Label(finished, Text("AdvertRewardEarned"), 46, {900, 130}).Wrapped().Colored(kWhite).At(0, -140);
  return {running, finished, seconds, bar};
}

}  // namespace

Object& BuildBannerPlaceholder(Object& root) {
  const ui::Node banner = ui::Veil(root, "BannerAdvert", kBannerColor);
  // Keeps the veil's width and changes only its height, then places it half that height from the
  // bottom.
  banner.Size(banner->size.x, ui::kBannerHeight).AtBottom(0, ui::kBannerHeight / 2)->layer = kBannerLayer;
  ui::Label(banner, Text("AdvertBanner"), 42, {960, 100}).Colored(kQuietText);
  return banner;
}

Template FullScreenPlaceholder(AdFormat format) {
  return [format](Object& root) -> Object& {
    const ui::Node screen = ui::Veil(root, "FullScreenAdvert", kBackdrop);
    auto& advert = screen.Add<FullScreenAdvert>();
    screen.Add<Takeover>().onBackKey.Join(advert, &FullScreenAdvert::CloseAdvert);
    ui::Picture(screen, "ui/glow").Size(1700, 1700).At(0, 130).Colored(Color::Hex(0x2f7f96));
    BuildPoster(screen, advert, LookOf(format));
    // For the other formats the countdown's references stay empty, so their user must check before
    // following them.
    if (format == AdFormat::Rewarded) advert.countdown = BuildCountdown(screen);
    ui::CloseButton(screen, "CloseAdvert")
        .AtTop(ui::Screen().max.x - 100, 112)
        .OnTap(advert, &FullScreenAdvert::CloseAdvert);
    return screen;
  };
}

}  // namespace vx
