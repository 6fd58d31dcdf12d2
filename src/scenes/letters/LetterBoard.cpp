#include "scenes/letters/LetterBoard.h"

namespace vx {
namespace {

constexpr Vec2 kSlotSize{108, 114};
constexpr Color kUnderline = Color::Hex(0xffd83c);

LetterTile::Look LookOf(Tint tint) {
  const Sprite sprite = ui::Art("tile", tint);
  return tint == Tint::Cream ? LetterTile::Look{sprite, kInk} : LetterTile::Look{sprite, kWhite, LipOf(tint)};
}

/// The whole of `size` takes taps, so a finger cannot fall between two tiles.
void BuildWell(LetterTile& tile, const Theme& theme, Vec2 size) {
  tile.object().size = size;
  tile.keybackImg = ui::Picture(tile.object(), "ui/box").Size(size.x - 12, size.y - 14).At(0, 3).Colored(theme.well);
}

ui::Node BuildFace(LetterTile& tile, Vec2 size) {
  // Built in a tint, for the outline that the coloured looks need.
  const ui::Node face = ui::Tile(tile.object(), "", Tint::Green, size.x).Size(size.x, size.y);
  tile.colorImg = face;
  tile.keyText = face;
  return face;
}

}  // namespace

Object& DressKey(Keybtn& key, const Theme& theme) {
  const Vec2 size{KeyPitch(theme.id)};
  BuildWell(key, theme, size);
  BuildFace(key, size - Vec2{4, 0});
  key.normal = LookOf(Tint::Cream);
  key.green = LookOf(Tint::Green);
  return key.object();
}

Object& DressSlot(Valuebtn& slot, const Theme& theme) {
  BuildWell(slot, theme, kSlotSize);
  Object& well = slot.keybackImg->object();
  // The rim lets the player count the letters at a glance, even against the night sky.
  ui::Picture(well, "ui/outline").Size(well.size.x, well.size.y).Colored(kWhite.WithAlpha(0.22f));
  slot.bonusCoin = ui::Coin(well, 60).At(0, 4);
  slot.light = ui::Picture(well, "ui/pill").Size(68, 10).At(0, -36).Colored(kUnderline);
  slot.bonusBadge = ui::Coin(BuildFace(slot, kSlotSize), 42).At(36, 46);
  slot.colorsprite = {LookOf(Tint::Cream), LookOf(Tint::Green), LookOf(Tint::Red)};
  return slot.object();
}

}  // namespace vx
