#include "scenes/riddle/Guides.h"

#include <algorithm>

#include "riddle/boosters/helpbtn.h"
#include "riddle/guide/Special.h"
#include "riddle/guide/Tutorial.h"
#include "riddle/level/LetterMode.h"
#include "shell/widgets/hand.h"

namespace vx {
namespace {

/// Leaves air around it between the slots and the keys.
constexpr float kTutorialBubbleHeight = 136;
constexpr float kHeadRoom = 170;
constexpr float kSlide = 120;
/// The picture is drawn this much enlarged, so that it covers the screen from wherever its hole is.
constexpr float kSpotlightScale = 8;
constexpr Color kDusk = Color::Hex(0x0d0820, 0.62f);

/// Dims everything but a round hole at its centre, which can be stretched sideways. Taps go through it.
ui::Node Spotlight(Object& parent, float stretch = 0) {
  const ui::Node mask = ui::Picture(parent, "guide/spotlight").Scale(kSpotlightScale).Colored(kDusk).Hidden();
  mask->size.x += stretch / kSpotlightScale;
  return mask;
}

struct BubbleParts {
  ui::Node root;
  ui::Node head;
  ui::Node frame;
  ui::Node text;
};

/// Head and frame have their pivots at the bubble's centre, so both are in place at x = 0.
BubbleParts Bubble(Object& parent, float height) {
  const float width = std::min(ui::Screen().Size().x - 40, 1400.0f);
  const ui::Node root = ui::Group(parent, "Tips").Hidden();
  const Vec2 size{width - kHeadRoom, height};
  const ui::Node frame = ui::Picture(root, "ui/bubble").Size(size.x, size.y).Pivot(0.5f - kHeadRoom / 2 / size.x, 0.5f);
  const ui::Node text = ui::Label(frame, "", 46, size - Vec2{100, 20}).Wrapped().At(kHeadRoom / 2 + 14, 6);
  const ui::Node head = ui::Picture(root, "mascot/head").Size(210, 210);
  head.Pivot(width / 2 / head->size.x, 0.47f);
  return {root, head, frame, text};
}

}  // namespace

Tips& BuildBubble(Object& parent, float height) {
  const BubbleParts bubble = Bubble(parent, height);
  auto& tips = bubble.root.Add<Tips>();
  tips.head = bubble.head.At(-kSlide / 3, 0);
  tips.frame = bubble.frame.At(-kSlide, 0);
  tips.tipsText = bubble.text;
  return tips;
}

Object& PointingHand(Object& parent) {
  const ui::Node place = ui::Group(parent, "Hand");
  ui::Picture(place, "guide/hand").At(42, -42).Turned(14).With<hand>();
  return place;
}

void BuildTutorial(const LetterScreen& screen, const BoosterParts& boosters) {
  const ui::Node root = ui::Group(screen.shell.content, "Tutorial");
  auto& tutorial = root.Add<Tutorial>();
  tutorial.Keys = screen.mode.KeysTrans;
  tutorial.Values = screen.mode.valueTrans;
  tutorial.question = screen.mode.PicsTrans;
  for (Ref<Object>& mask : tutorial.mask) mask = Spotlight(*tutorial.Keys->parent());
  tutorial.Buttons = boosters.root;
  tutorial.coins = {boosters.reveal.coin, boosters.remove.coin, boosters.tip.coin, boosters.skip.coin};
  tutorial.hand = PointingHand;

  // The first level has no boosters, which leaves their place free. On the second the bubble stands over the keys.
  Tips& tips = BuildBubble(root, kTutorialBubbleHeight);
  tutorial.tips = tips;
  for (Tips::Places* places : {&tips.pos1, &tips.pos2, &tips.pos3}) {
    (*places)[Tutorial::kFirstLevelPlace] = {0, screen.layout.boostersY};
    (*places)[Tutorial::kSecondLevelPlace] = {0, (screen.layout.slotsY + screen.layout.keysY) / 2 + 47};
  }
}

Special& BuildSpecialIntro(const LetterScreen& screen) {
  const ui::Node root = ui::Group(screen.shell.overlay, "Special").Hidden();
  auto& special = root.Add<Special>();
  // The touch that ends the tip must not reach the board.
  ui::Veil(root, "Shield", kClearBlack);
  special.Mask = ui::Veil(root, "Mask", kDusk);
  special.showmask = Spotlight(root, 820);

  const ui::Node panel = ui::Group(root, "Panel");
  ui::Picture(panel, "ui/rays").Size(1000, 1000).At(0, 150).Colored(Color::Hex(0xffe27a, 0.7f));
  ui::Picture(panel, "mascot/cheer").At(0, 190);
  ui::Ribbon(panel, Text("SpecialLevel"), screen.theme.ribbon, 900).At(0, -70);
  special.panel = panel;
  special.Tips = Bubble(root, 230).root.At(0, screen.layout.keysY + 40);
  return special;
}

}  // namespace vx
