// The game's own controls around rewarded adverts.
#pragma once

#include "scenes/kit/Node.h"

namespace vx::ui {

/// The coins that a booster costs or pays, on its lower edge.
Node PriceTag(Object& booster, std::string coins);
/// How many of a booster the player owns, on its corner.
Node StockBadge(Object& booster);

/// The last of a level's boosters, which pays coins for an advert and shows only while one is ready.
Node AdvertButton(Object& parent);

/// A hidden HintObject on a dark strip, nearly as wide as the screen.
Node Notice(Object& parent, std::string name, std::string text);

/// The overlay of a reward button that waits for an advert, with its not-ready notice. Every shell has one.
void AdvertWait(Object& parent);

}  // namespace vx::ui
