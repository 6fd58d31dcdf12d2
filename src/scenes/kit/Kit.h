// The pieces from which every scene is built. Each function adds one to `parent` and returns it for placing.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/kit/Node.h"
#include "scenes/kit/Theme.h"

namespace vx {

/// A text of the UI tables, in the current language.
std::string Text(const std::string& key);

}  // namespace vx

namespace vx::ui {

/// The strip along the bottom that belongs to the banner advert.
inline constexpr float kBannerHeight = 150;

/// The canvas: at least 1080 x 1920, and taller or wider on other screens.
Rect Screen();

Sprite Art(const std::string& path);
/// One tint of "slab", "tile", "ribbon", "round" or "fill".
Sprite Art(const std::string& shape, Tint tint);

Node Group(Object& parent, std::string name);
/// At its native size.
Node Picture(Object& parent, const std::string& path);
Node Picture(Object& parent, const Sprite& sprite);
/// A white symbol of art/icon.
Node Icon(Object& parent, const std::string& name, float size = 76);
Node Coin(Object& parent, float size);
/// One colour over the whole screen, which swallows taps.
Node Veil(Object& parent, std::string name, Color color);
Node Background(Object& parent, const Theme& theme);

/// One line in ink, shrunk to fit its box; see Node::Wrapped for more lines.
Node Label(Object& parent, std::string text, float fontSize, Vec2 box);
/// White with an outline.
Node Heading(Object& parent, std::string text, float fontSize, Vec2 box, Color outline);

/// A button's body without a face; `name` is the operation that it is bound to. What goes on it is centred at
/// `FaceOf(slab)`.
Node Slab(Object& parent, std::string name, Tint tint, Vec2 size);
Node Button(Object& parent, std::string name, std::string text, Tint tint, Vec2 size = {340, 150});
/// With a symbol before the text.
Node Button(Object& parent, std::string name, const std::string& icon, std::string text, Tint tint, Vec2 size);
Node IconButton(Object& parent, std::string name, const std::string& icon, Tint tint, Vec2 size = {120, 132});
/// The height of the middle of a slab's or tile's face, which the lip pushes above the middle of its rectangle.
float FaceOf(Node slab);

/// A letter tile: ink on cream, white on any other tint.
Node Tile(Object& parent, std::string letter, Tint tint, float size);
Node Ribbon(Object& parent, std::string text, Tint tint, float width);
/// The chalkboard or the pane of glass on which questions stand.
Node Board(Object& parent, const Theme& theme, Vec2 size);
/// The red dot of something new, on the upper right corner of `parent`.
Node Dot(Object& parent);

/// A cream card with a Panel, under a ribbon. The ribbon covers the top 70 units and the lip the bottom 40.
Node Popup(Object& parent, const Theme& theme, std::string title, Vec2 size);
/// The round button on a popup's corner.
Node CloseButton(Object& popup, std::string name = "Close");

struct ProgressBarParts {
  Node root;
  Node fill;
};
ProgressBarParts ProgressBar(Object& parent, Tint tint, float width);

struct ScrollListParts {
  Node view;     ///< carries the ScrollView
  Node content;  ///< carries the Grid; add the cells here
};
ScrollListParts ScrollList(Object& parent, Vec2 size, int columns, Vec2 pitch);

struct LogoParts {
  Node root;
  std::vector<Node> letters;
  Node ribbon;
};
/// QUIZ in four tiles over the game's name.
LogoParts Logo(Object& parent, const Theme& theme);

}  // namespace vx::ui
