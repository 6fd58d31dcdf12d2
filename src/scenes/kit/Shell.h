// What every scene but the loading scene stands on: a background, the coin counter, the popups and the shop.
#pragma once

#include "scenes/kit/Node.h"
#include "scenes/kit/Theme.h"

namespace vx {

class CoinPanel;
class PanelManager;

namespace ui {

/// How far below the top edge the corner buttons and the coin counter have their centres.
inline constexpr float kTopBarDown = 112;
/// How much of the top bar's right end belongs to the coin counter.
inline constexpr float kCounterRoom = 370;

/// The layers, from back to front; each has its origin at the centre of the screen.
struct ShellParts {
  Node background;
  Node content;
  Node counter;  ///< between the content and the popups, except while coins fly
  Node popups;   ///< carries the PanelManager; its first child is the dimming mask
  Node cover;    ///< for panels that the PanelManager does not know; coins fly over it
  Node overlay;  ///< for toasts and the like
  CoinPanel& coins;
  PanelManager& panels;
};
ShellParts Shell(Object& scene, const Theme& theme);

/// A symbol button in the upper left corner of the screen.
Node CornerButton(Object& parent, const Theme& theme, std::string name, const std::string& icon);

/// A template: the flash of a coin that arrives.
Object& CoinFlash(Object& parent);

}  // namespace ui
}  // namespace vx
