/*
 * Builds two popups around one kind of wheel. BuildWheel makes the turning disc and the still
 * frame with its spin button and pointer, and fills the PrizeWheel fields that both kinds share.
 * BuildLuckyWheel and BuildSignInWheel first add their own component, pass it to BuildWheel and
 * then dress the returned segments from that component's table. The builders only hand over nodes,
 * sprites and tap handlers; the turning itself is left to the components.
 */
#include "scenes/engagement/Wheels.h"

#include <cmath>

#include "engagement/signin/DailyPanel.h"
#include "engagement/wheel/DailyLunpanTest.h"
#include "engagement/wheel/choujiangbtn.h"
#include "engagement/wheel/lunpan.h"
#include "engine/Resources.h"
#include "scenes/engagement/GiftEffects.h"
#include "shell/widgets/BackKey.h"
#include "shell/widgets/ButtonAnim.h"

namespace vx {
namespace {

constexpr Vec2 kCardSize{990, 1130};
constexpr float kShineFadeTime = 0.6f;
constexpr float kAngle = PrizeWheel::kSegmentAngle;

/// The pointer, which each peg between two segments pushes aside.
class Flapper : public Component {
 public:
  explicit Flapper(Ref<Object> disc) : disc_(std::move(disc)) {}

 private:
  // The push repeats once per segment: the remainder is 0 with a segment's middle at the pointer
  // and kAngle / 2 with a peg there. std::fmod keeps the sign of its first argument, so the minus
  // gives values from 0 up to kAngle while the disc's rotation runs negative.
  void OnLateFrame() override {
    const float sinceMiddle = std::fmod(-disc_->rotation, kAngle);
    object().rotation = push_.At(sinceMiddle);
  }

  Ref<Object> disc_;
  // The push begins 5 degrees before the peg, reaches its full 28 degrees 2 past it and is back at
  // 0 by 8 past it.
  Curve push_{{{kAngle / 2 - 5, 0}, {kAngle / 2 + 2, 28, Ease::OutQuad}, {kAngle / 2 + 8, 0, Ease::OutBack}}};
};

struct SegmentParts {
  ui::Node wedge;
  ui::Node item;   ///< holds the label and `prize`
  ui::Node prize;  ///< the place for its picture
};

struct WheelParts {
  ui::Node card;
  ui::Node frame;  ///< does not turn; its origin is the axle
  std::vector<SegmentParts> segments;
};

/// Points up from its parent's origin.
ui::Node Radial(Object& parent, const std::string& art) { return ui::Picture(parent, art).Pivot(0.5f, 0); }

void BuildSpinButton(Object& frame, PrizeWheel& wheel) {
  ui::Picture(frame, "wheel/hub/0");
  const ui::Node button = ui::Picture(frame, "wheel/hub/1").Named("ChouJiang").With<ButtonAnim>();
  ui::Heading(button, Text("WheelSpin"), 64, {176, 110}, LipOf(Tint::Green));
  wheel.controls.push_back(button.OnTap(wheel, &PrizeWheel::ChouJiang));
}

// Segment i is turned by -kAngle * i, so its middle meets the pointer when the disc's rotation is
// kAngle * i. Label and prize lie on the segment's own upward axis, 172 and 278 from the axle. The
// two pieces of the curve meet at the same speed, 2 * 0.143 / 0.1 = 3 * 0.857 / 0.9 = 2.86, so
// moving the middle key in one direction alone would put a jerk into the spin.
WheelParts BuildWheel(ui::Node card, PrizeWheel& wheel) {
  WheelParts parts{card, ui::Group(card, "Wheel").At(0, -30), {}};
  const ui::Node disc = ui::Group(parts.frame, "Disc");
  wheel.zhuanpan = disc;
  for (int i = 0; i < PrizeWheel::kSegments; ++i) {
    const ui::Node segment = ui::Group(disc, "Segment").Turned(-kAngle * static_cast<float>(i));
    const ui::Node wedge = Radial(segment, "wheel/blue/0");
    const ui::Node item = ui::Group(segment, "Item");
    parts.segments.push_back({wedge, item, ui::Group(item, "Prize").At(0, 278)});
    wheel.text[i] = ui::Label(item, "", 60, {160, 76}).Outlined(kWhite).At(0, 172);
  }
  // A loop of its own puts the spokes after all the wedges among the disc's children. The half
  // step sets each one on the border of a segment.
  for (int i = 0; i < PrizeWheel::kSegments; ++i)
    Radial(disc, "wheel/spoke").Turned(kAngle * (static_cast<float>(i) + 0.5f));
  // It gathers speed briefly and then runs out for a long time.
  wheel.curve = {{{0, 0}, {0.1f, 0.143f, Ease::InQuad}, {1, 1, Ease::OutCubic}}};

  wheel.dengs = {ui::Art("wheel/rim/0"), ui::Art("wheel/rim/1")};
  wheel.dengimg = ui::Picture(parts.frame, wheel.dengs[0]);
  BuildSpinButton(parts.frame, wheel);
  ui::Picture(parts.frame, "wheel/pointer").At(0, 438).With<Flapper>(disc);
  Twinkle(parts.frame, {900, 900});
  return parts;
}

// ---- The lucky wheel

Color WedgeColorOf(int coins) {
  // Tested from the highest step down, so the order matters: 25 coins miss the step at 30 and take
  // the colour for 20, and less than 15 takes the last one.
  return Color::Hex(coins >= 30 ? 0xc49bff : coins >= 20 ? 0x9ce65e : coins >= 15 ? 0x7fd0ff : 0xfff0c4);
}

ui::Node BuildDrawButton(Object& parent, const Theme& theme) {
  const ui::Node button = ui::Picture(parent, "wheel/button/0").Named("choujiangbtn").With<Button>();
  auto& draw = button.With<Animation>(Beckon()).Add<choujiangbtn>();
  draw.btnimg = button;
  draw.normal = ui::Art("wheel/button/0");
  draw.grey = ui::Art("wheel/button/1");
  const ui::Node display = ui::Picture(button, "ui/pill").Size(188, 50).At(0, -98).Colored(theme.well);
  draw.jishi = ui::Heading(display, "", 34, {180, 50}, theme.outline);
  return button;
}

// ---- The sign-in wheel

void BuildLevelChange(const WheelParts& parts, DailyLunpanTest& wheel) {
  wheel.anim_white_blue = Resources::Get().LoadFrames("wheel/blue");
  wheel.anim_white_yellow = Resources::Get().LoadFrames("wheel/yellow");
  // These are reversed copies, so both `anim_white_` lists must be loaded first: frames 0, 1, 2
  // become 2, 1, 0.
  wheel.anim_blue_white.assign(wheel.anim_white_blue.rbegin(), wheel.anim_white_blue.rend());
  wheel.anim_yellow_white.assign(wheel.anim_white_yellow.rbegin(), wheel.anim_white_yellow.rend());

  const ui::Node mask = ui::Veil(parts.card, "AnimMask", kClearBlack).Hidden();
  mask->takesTaps = false;
  wheel.animMask = mask;
  // Takes its height from the frame, so that the lifted wedge stays centred on the axle if the
  // wheel is moved up or down the card.
  const ui::Node axle = ui::Group(parts.card, "LevelChange").At(0, parts.frame->position.y);
  wheel.blingbling = ui::Picture(axle, "ui/glow").Size(1000, 1000).At(0, 260).Hidden();
  // At its resting scale it lies exactly on the wedge that has won.
  const ui::Node lifted = Radial(axle, "wheel/blue/0").Hidden();
  lifted->size /= DailyLunpanTest::kWedgeRestScale;
  wheel.changeAnim = lifted;

  wheel.TipmaskHole = ui::Picture(axle, "wheel/spotlight").Hidden();
  const ui::Node tip = ui::Picture(axle, "ui/bubble").Named("Tip").Size(860, 250).At(0, -270).Hidden();
  ui::Label(tip, "", 48, {780, 190}).Wrapped().At(0, 6);
  wheel.tip = PopIn(tip);
}

void BuildPrizeLayer(Object& card, DailyLunpanTest& wheel) {
  const ui::Node layer = ui::Veil(card, "Getting", kBlack.WithAlpha(0.8f)).Hidden();
  wheel.gettingMask = layer;
  // Held as a reference to the object and not as a local Node, because the tap handler below
  // captures it by reference and runs after this function has returned.
  Object& shine = ui::Group(layer, "Shine").At(0, 100);
  TurningRays(shine, 1100, 20);
  Twinkle(shine, {700, 700});
  // The amount and the button shrink away with the prize.
  const ui::Node prize = ui::Picture(PopIn(ui::Group(layer, "Prize").At(0, 100)), "prize/coins").Size(400, 400);
  wheel.gettingItem = prize;
  wheel.gettingReward = ui::Heading(prize, "", 130, {400, 150}, LipOf(Tint::Orange)).At(0, -270);
  ui::Button(prize, "GetReward", Text("Claim"), Tint::Green, {480, 170})
      .At(0, -480)
      .OnTap(wheel, &DailyLunpanTest::GetReward)
      .OnTap(wheel, [&wheel, &shine] { wheel.FadeGroupTo(shine, 0, kShineFadeTime); });
}

}  // namespace

ui::Node BuildLuckyWheel(const ui::ShellParts& shell, const Theme& theme) {
  const ui::Node veil = ui::Veil(shell.cover, "lunpan", kBlack.WithAlpha(0.7f)).Hidden();
  auto& wheel = veil.Add<lunpan>();
  veil.Add<BackKey>().onPressed.Join(wheel, &lunpan::Close);
  const WheelParts parts = BuildWheel(ui::Popup(veil, theme, Text("LuckyWheel"), kCardSize), wheel);
  wheel.main = parts.card;
  wheel.controls.push_back(ui::CloseButton(parts.card).OnTap(wheel, &lunpan::Close));
  for (int i = 0; i < PrizeWheel::kSegments; ++i) {
    parts.segments[i].wedge.Colored(WedgeColorOf(lunpan::bonus[i]));
    // The piles go by a day's gift, which is about twice a spin's.
    CoinPile(parts.segments[i].prize, 2 * lunpan::bonus[i]).Scale(0.82f);
  }
  const ui::Node button = BuildDrawButton(shell.content, theme);
  wheel.btntrans = button;
  return button;
}

ui::Node BuildSignInWheel(DailyPanel& daily, const Theme& theme) {
  const ui::Node card = ui::Popup(daily.object(), theme, Text("SignInTitle"), kCardSize);
  auto& wheel = card.Add<DailyLunpanTest>();
  wheel.daily = daily;
  wheel.typeSprite = PrizeSprites();
  const WheelParts parts = BuildWheel(card, wheel);
  // Must come before the loop, which takes the first and last frame of the lists loaded here; on
  // an empty vector front() and back() are undefined.
  BuildLevelChange(parts, wheel);
  BuildPrizeLayer(card, wheel);
  for (int i = 0; i < PrizeWheel::kSegments; ++i) {
    // Even segments are blue and odd ones yellow, so segment 3 gets the first yellow frame as its
    // low look and the last as its high one.
    const std::vector<Sprite>& levels = i % 2 == 0 ? wheel.anim_white_blue : wheel.anim_white_yellow;
    wheel.lowreward[i] = levels.front();
    wheel.highreward[i] = levels.back();
    wheel.itemImgs[i] = parts.segments[i].wedge;
    wheel.item[i] = parts.segments[i].item;
    ui::Picture(parts.segments[i].prize, wheel.typeSprite[static_cast<int>(DailyLunpanTest::type[i])]).Size(146, 146);
  }
  return card;
}

}  // namespace vx
