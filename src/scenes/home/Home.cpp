/*
 * Sets buttons at their places on the home scene and enters each in the intro's list, whose order
 * is the order of the calls.
 */
#include "scenes/home/Home.h"

#include "scenes/kit/Kit.h"
#include "shell/home/ModeBlock.h"
#include "shell/home/StartAnim.h"

namespace vx {

ui::Node BuildModeBlock(Object& parent) {
  const ui::Node block = ui::Group(parent, "Modes").At(0, -420).With<ModeBlock>(Vec2{480, 195});
  // PlaceMode finds a cell by its position among the children, so nothing else may be added to the
  // block before these.
  for (int slot = 0; slot < 4; ++slot) ui::Group(block, "Cell");
  return block;
}

ui::Node Home::PlaceMode(ui::Node button, int slot) const {
  button->SetParent(*modes->children().at(slot));
  return GrowIn(button.At(0, 0));
}

ui::Node Home::PlaceSide(ui::Node button, int slot) const {
  const float edge = ui::Screen().max.x - 100;
  // Measured from the screen's centre: on a canvas 1080 wide, max.x is 540 and `edge` is 440.
  const float underTopBar = ui::Screen().max.y - ui::kTopBarDown - 156;
  const Vec2 places[]{{edge, underTopBar}, {-edge, underTopBar}, {-edge, kPlayButtonY}, {edge, kPlayButtonY}};
  return GrowIn(button.At(places[slot].x, places[slot].y));
}

ui::Node Home::GrowIn(ui::Node thing) const {
  intro.things.push_back(thing);
  return thing;
}

}  // namespace vx
