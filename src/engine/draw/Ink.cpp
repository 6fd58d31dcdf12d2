#include "engine/draw/Ink.h"

#include <algorithm>

namespace vx {
namespace {

/// Beyond this share of its tiles inked, a picture's rectangle costs hardly more to redraw than its ink.
constexpr long kMostlyInkedPercent = 75;

/// The smallest box within `box` that holds all its pixels not wholly clear; `box` holds at least one.
Composer::Box Tight(const std::uint32_t* pixels, int stride, const Composer::Box& box) {
  int left = box.x + box.width;
  int right = box.x;
  int top = box.y + box.height;
  int bottom = box.y;
  for (int y = box.y; y < box.y + box.height; ++y) {
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = box.x; x < box.x + box.width; ++x) {
      if (row[x] >> 24 == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  return {left, top, right - left, bottom - top};
}

}  // namespace

std::shared_ptr<const Ink> Ink::Of(const std::uint32_t* pixels, int width, int height, int stride) {
  if (width <= kSmallest && height <= kSmallest) return nullptr;
  const int columns = (width + kTile - 1) / kTile;
  const int rows = (height + kTile - 1) / kTile;
  std::vector<bool> inked(static_cast<std::size_t>(columns) * rows);
  long inkedTiles = 0;
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
    const std::size_t tileRow = static_cast<std::size_t>(y / kTile) * columns;
    for (int x = 0; x < width;) {
      const std::size_t tile = tileRow + x / kTile;
      const int tileEnd = std::min(width, (x / kTile + 1) * kTile);
      // A tile found inked needs no more looking at.
      if (!inked[tile] && std::any_of(row + x, row + tileEnd, [](std::uint32_t pixel) { return pixel >> 24 != 0; })) {
        inked[tile] = true;
        ++inkedTiles;
      }
      x = tileEnd;
    }
  }
  if (inkedTiles * 100 > static_cast<long>(columns) * rows * kMostlyInkedPercent) return nullptr;

  // Runs of inked tiles along each row, and a run grown downwards while the row below has the same one.
  auto ink = std::make_shared<Ink>();
  std::vector<std::size_t> open;  ///< boxes whose bottom is the row above, by their place in `boxes_`
  for (int tileY = 0; tileY < rows; ++tileY) {
    std::vector<std::size_t> stillOpen;
    for (int tileX = 0; tileX < columns;) {
      if (!inked[static_cast<std::size_t>(tileY) * columns + tileX]) {
        ++tileX;
        continue;
      }
      int end = tileX;
      while (end < columns && inked[static_cast<std::size_t>(tileY) * columns + end]) ++end;
      const Box run{tileX * kTile, tileY * kTile, (end - tileX) * kTile, kTile};
      const auto above = std::ranges::find_if(open, [&](std::size_t at) {
        const Box& box = ink->boxes_[at];
        return box.x == run.x && box.width == run.width;
      });
      if (above != open.end()) {
        ink->boxes_[*above].height += kTile;
        stillOpen.push_back(*above);
      } else {
        stillOpen.push_back(ink->boxes_.size());
        ink->boxes_.push_back(run);
      }
      tileX = end;
    }
    open = std::move(stillOpen);
  }
  // Drawn to the edge of the ink within, a small star's box is a few pixels wide, not a tile or four.
  const Box whole{0, 0, width, height};
  for (Box& box : ink->boxes_) box = Tight(pixels, stride, box.Intersection(whole));
  return ink;
}

}  // namespace vx
