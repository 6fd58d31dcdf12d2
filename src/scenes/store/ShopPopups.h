// The coin shop and the offer that leads to it. Every shell has both.
#pragma once

#include "scenes/kit/Node.h"
#include "scenes/kit/Theme.h"

namespace vx {

class CoinPanel;

void BuildShop(Object& popups, const Theme& theme, const CoinPanel& counter);
void BuildAdFreeOffer(Object& popups, const Theme& theme);

/// The picture of a product, `height` units tall.
ui::Node ProductPicture(Object& parent, int number, float height);

}  // namespace vx
