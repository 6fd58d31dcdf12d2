// The home scene while it is being built, with the places kept for its buttons.
#pragma once

#include "scenes/kit/Shell.h"

namespace vx {

class StartAnim;
class StartGame;

/// With an empty cell for each slot.
ui::Node BuildModeBlock(Object& parent);

struct Home {
  static constexpr Vec2 kModeButtonSize{450, 170};

  /// Puts a button into the block under Play and lets the intro grow it in. Slots 0 to 3 run in reading order,
  /// and close up where a button is hidden.
  ui::Node PlaceMode(ui::Node button, int slot) const;
  /// The same for an icon button at the sides: 0 under the coin counter, 1 under the settings, 2 left of Play, 3 right.
  ui::Node PlaceSide(ui::Node button, int slot) const;
  /// Lets the intro grow it in, after those added before.
  ui::Node GrowIn(ui::Node thing) const;

  const Theme& theme;
  ui::ShellParts shell;
  StartGame& controller;
  StartAnim& intro;
  ui::Node modes = BuildModeBlock(shell.content);
};

inline constexpr float kPlayButtonY = -170;

}  // namespace vx
