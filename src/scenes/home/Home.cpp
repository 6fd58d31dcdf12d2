#include "scenes/home/Home.h"

#include "scenes/kit/Kit.h"
#include "shell/home/StartAnim.h"

namespace vx {

ui::Node Home::PlaceMode(ui::Node button, int slot) const {
  return GrowIn(button.At(slot % 2 == 0 ? -240 : 240, slot < 2 ? -420 : -615));
}

ui::Node Home::PlaceSide(ui::Node button, int slot) const {
  const float edge = ui::Screen().max.x - 100;
  const float underTopBar = ui::Screen().max.y - ui::kTopBarDown - 156;
  const Vec2 places[]{{edge, underTopBar}, {-edge, underTopBar}, {-edge, kPlayButtonY}, {edge, kPlayButtonY}};
  return GrowIn(button.At(places[slot].x, places[slot].y));
}

ui::Node Home::GrowIn(ui::Node thing) const {
  intro.things.push_back(thing);
  return thing;
}

}  // namespace vx
