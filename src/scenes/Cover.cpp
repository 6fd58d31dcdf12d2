/*
 * Builds the cover from a veil, which starts clear, and five pictures placed around the screen,
 * and hands them to CutAnim.
 */
#include "scenes/Cover.h"

#include <algorithm>

#include "scenes/kit/Kit.h"
#include "shell/transition/CutAnim.h"

namespace vx {
namespace {

constexpr int kCoverLayer = 10;
constexpr Vec2 kHalfSize{1440, 2400};

}  // namespace

Object& BuildCover(Object& root) {
  const ui::Node cover = ui::Group(root, "CutAnim");
  cover->layer = kCoverLayer;
  auto& loader = cover.Add<CutAnim>();
  loader.mask = ui::Veil(cover, "Mask", kClearBlack);

  const Vec2 shortfall = ui::Screen().Size() / kHalfSize;
  // Screens up to 1440 by 2400 keep scale 1. At 1440 by 3000 growth is 1.25, so the first two
  // pictures wait at x -1800 and 1800.
  const float growth = std::max({1.0f, shortfall.x, shortfall.y});
  const Vec2 aside = kHalfSize * growth;
  const float above = ui::Screen().max.y + 700;
  const auto picture = [&] { return ui::Picture(cover, Sprite()); };
  loader.pics = {picture().Scale(growth).At(-aside.x, aside.y / 2), picture().Scale(growth).At(aside.x, -aside.y / 2),
                 picture().At(0, -above).Turned(-90), picture().At(0, above).Turned(90),
                 picture().At(0, above).Turned(-30)};
  return cover;
}

}  // namespace vx
