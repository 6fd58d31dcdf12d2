/*
 * Supplies the building blocks from which the scenes are made. Nearly all of them come down to
 * Group, which adds a child, and Picture, which gives it an image at its native size; the larger
 * ones then name, resize and fill that node. Sizes and places are worked out once, while building,
 * so a parent needs its final size before anything is placed by it. Coordinates start at the
 * parent's centre, with up as positive.
 */
#include "scenes/kit/Kit.h"

#include <algorithm>

#include "core/language/LanguageService.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "shell/popups/Panel.h"
#include "shell/widgets/ButtonAnim.h"
#include "shell/widgets/TextFont.h"

namespace vx {

std::string Text(const std::string& key) { return LanguageService::GetStringByKey(key); }

}  // namespace vx

namespace vx::ui {
namespace {

/// The lip and shadow lift a face by this share of the sprite's native height.
constexpr float kFaceLift = 1.0f / 16;
constexpr float kRibbonHeight = 170;
constexpr float kRibbonFace = 21;
// Width kept free of lettering for both tails together: a popup 990 wide has a ribbon of 850,
// which leaves 660 for the text.
constexpr float kRibbonTails = 190;

/// White and outlined, or ink on cream.
Node Lettering(Object& parent, std::string text, Tint tint, float fontSize, Vec2 box) {
  return tint == Tint::Cream ? Label(parent, std::move(text), fontSize, box)
                             : Heading(parent, std::move(text), fontSize, box, LipOf(tint));
}

// Letters take 0.38 of the slab's height but never less than 40: a slab 170 high gives 64.6, while
// one 100 high would give 38 and is raised to 40.
Node Caption(Node slab, std::string text, Tint tint, float width) {
  const float height = slab->size.y;
  return Lettering(slab, std::move(text), tint, std::max(40.0f, height * 0.38f), {width, height - 36}).Wrapped();
}

}  // namespace

Rect Screen() { return Rect::Around({}, Stage::Get().viewport.CanvasSize()); }

Sprite Art(const std::string& path) { return Resources::Get().LoadSprite(path); }

Sprite Art(const std::string& shape, Tint tint) { return Art("ui/" + shape + "/" + NameOf(tint)); }

Node Group(Object& parent, std::string name) { return parent.AddChild(std::move(name)); }

Node Picture(Object& parent, const std::string& path) { return Picture(parent, Art(path)); }

Node Picture(Object& parent, const Sprite& sprite) {
  const Node picture = Group(parent, sprite.Name());
  picture.Add<Image>(sprite).SetNativeSize();
  return picture;
}

Node Icon(Object& parent, const std::string& name, float size) {
  return Picture(parent, "icon/" + name).Size(size, size);
}

Node Coin(Object& parent, float size) { return Picture(parent, "coin/0").Size(size, size); }

// Sized to the screen but placed at the parent's origin, so it covers the screen only under a
// parent that is centred there. It takes taps, which keeps them from what lies beneath.
Node Veil(Object& parent, std::string name, Color color) {
  const Node veil = Picture(parent, Sprite::Solid()).Named(std::move(name)).Colored(color);
  veil->size = Screen().Size();
  veil->takesTaps = true;
  return veil;
}

Node Background(Object& parent, const Theme& theme) {
  const Node background = Group(parent, "Background");
  const Node backdrop = Picture(background, theme.Art("background"));
  const Vec2 shortfall = Screen().Size() / backdrop->size;
  // The larger shortfall scales both axes, so the picture covers the screen without being
  // distorted, and the 1 keeps it from shrinking. A backdrop of 1000 x 2000 on a canvas of 1200 x
  // 2000 grows by 1.2 to 1200 x 2400.
  const float growth = std::max({1.0f, shortfall.x, shortfall.y});
  backdrop->size *= growth;
  // A theme may have no hills, and is then left with the backdrop alone. The hills share its
  // growth so that the two keep their proportions.
  if (const Sprite hills = Resources::Get().FindSprite(theme.Art("hills"))) {
    Picture(background, hills).Pivot(0.5f, 0).AtBottom(0, -1)->size *= growth;
  }
  return background;
}

// The component is written vx::Label because inside this namespace the plain name means this
// function; vx::Button needs the same below.
Node Label(Object& parent, std::string text, float fontSize, Vec2 box) {
  return Group(parent, "Label")
      .Size(box.x, box.y)
      .With<vx::Label>(std::move(text), TextStyle{.size = fontSize})
      .With<TextFont>()
      .Colored(kInk);
}

Node Heading(Object& parent, std::string text, float fontSize, Vec2 box, Color outline) {
  return Label(parent, std::move(text), fontSize, box).Colored(kWhite).Outlined(outline);
}

Node Slab(Object& parent, std::string name, Tint tint, Vec2 size) {
  return Picture(parent, Art("slab", tint))
      .Named(std::move(name))
      .Size(size.x, size.y)
      .With<vx::Button>()
      .With<ButtonAnim>();
}

Node Button(Object& parent, std::string name, std::string text, Tint tint, Vec2 size) {
  const Node slab = Slab(parent, std::move(name), tint, size);
  Caption(slab, std::move(text), tint, size.x - 56).At(0, FaceOf(slab));
  return slab;
}

Node Button(Object& parent, std::string name, const std::string& icon, std::string text, Tint tint, Vec2 size) {
  const Node slab = Slab(parent, std::move(name), tint, size);
  // On a slab of 480 x 170 the icon is 85 wide and starts 32 in from the left edge. The caption's
  // box is 319 wide, begins 12 after the icon and ends 32 before the right edge.
  const float iconSize = size.y / 2;
  Icon(slab, icon, iconSize).At((iconSize - size.x) / 2 + 32, FaceOf(slab));
  Caption(slab, std::move(text), tint, size.x - iconSize - 76).At(iconSize / 2 + 6, FaceOf(slab));
  return slab;
}

Node IconButton(Object& parent, std::string name, const std::string& icon, Tint tint, Vec2 size) {
  const Node slab = Slab(parent, std::move(name), tint, size);
  Icon(slab, icon, std::min(size.x, size.y) * 0.64f).At(0, FaceOf(slab));
  return slab;
}

// The native height is a limit, because a slab stretched beyond it does not get a thicker lip. A
// small slab goes by its shorter side: 160 gives at most 10. The node must carry an Image.
float FaceOf(Node slab) {
  return std::min({slab->size.x, slab->size.y, slab.As<Image>().sprite.NativeSize().y}) * kFaceLift;
}

Node Tile(Object& parent, std::string letter, Tint tint, float size) {
  const Node tile = Picture(parent, Art("tile", tint)).Size(size, size);
  Lettering(tile, std::move(letter), tint, size * 0.56f, Vec2(size * 0.8f)).At(0, FaceOf(tile));
  return tile;
}

Node Ribbon(Object& parent, std::string text, Tint tint, float width) {
  const Node ribbon = Picture(parent, Art("ribbon", tint)).Size(width, kRibbonHeight);
  Lettering(ribbon, std::move(text), tint, 70, {width - kRibbonTails, 116}).Wrapped().At(0, kRibbonFace);
  return ribbon;
}

Node Board(Object& parent, const Theme& theme, Vec2 size) {
  return Picture(parent, theme.Art("board")).Size(size.x, size.y);
}

// Reads the parent's size now, so resizing the parent later leaves the dot behind.
Node Dot(Object& parent) { return Picture(parent, "ui/dot").At(parent.size.x / 2 - 14, parent.size.y / 2 - 10); }

Node Popup(Object& parent, const Theme& theme, std::string title, Vec2 size) {
  const Node card = Picture(parent, "ui/card").Named("Popup").Size(size.x, size.y).With<Panel>();
  card->takesTaps = true;
  // Centred on the card's top edge, so half of the ribbon's 170 stands above the card.
  Ribbon(card, std::move(title), theme.ribbon, size.x - 140).Named("Title").At(0, size.y / 2);
  return card;
}

Node CloseButton(Object& popup, std::string name) {
  const Node button =
      Picture(popup, Art("round", Tint::Red)).Named(std::move(name)).With<vx::Button>().With<ButtonAnim>();
  Icon(button, "close", 62).At(0, FaceOf(button));
  return button.At(popup.size.x / 2 - 24, popup.size.y / 2 - 20);
}

ProgressBarParts ProgressBar(Object& parent, Tint tint, float width) {
  const Node track = Picture(parent, "ui/track").Size(width, 64);
  // Smaller than the track by 8 both ways, which leaves a rim of 4 all round when the bar is full.
  return {track, Picture(track, Art("fill", tint)).Size(width - 8, 56)};
}

ScrollListParts ScrollList(Object& parent, Vec2 size, int columns, Vec2 pitch) {
  const Node view = Group(parent, "ScrollView").Size(size.x, size.y);
  // Pivot and place hold the content's upper edge at the top of the view, so rows extend it
  // downwards from a height of 0.
  const Node content = Group(view, "Content").Size(size.x, 0).Pivot(0.5f, 1).At(0, size.y / 2);
  view.Add<ScrollView>().content = content.With<Grid>(columns, pitch);
  return {view, content};
}

LogoParts Logo(Object& parent, const Theme& theme) {
  struct Letter {
    const char* text;
    Tint tint;
    float tilt;
  };
  static constexpr Letter kLetters[]{
      {"Q", Tint::Red, 9}, {"U", Tint::Orange, -4}, {"I", Tint::Green, 5}, {"Z", Tint::Blue, -9}};
  constexpr float kPitch = 212;

  const Node root = Group(parent, "Logo");
  LogoParts logo{root, {}, Ribbon(root, "VEXTORA", theme.ribbon, 860).At(0, -140)};
  logo.ribbon.As<vx::Label>().style.size = 84;
  logo.ribbon.As<vx::Label>().style.letterSpacing = 6;
  // Centres the four tiles at -318, -106, 106 and 318. Another letter would need a new factor,
  // which is half of one less than their count.
  float x = -1.5f * kPitch;
  for (const auto& [text, tint, tilt] : kLetters) {
    logo.letters.push_back(Tile(root, text, tint, 214).At(x, 80).Turned(tilt));
    x += kPitch;
  }
  return logo;
}

}  // namespace vx::ui
