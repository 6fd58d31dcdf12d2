// Where a picture has ink: the tiles of its bitmap that hold a pixel not wholly clear. A picture that moves or changes
// then damages only those, and not the clear space between, which in a sky of scattered stars is most of it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/draw/Composer.h"

namespace vx {

class Ink {
 public:
  using Box = Composer::Box;

  /// Tiles of so many pixels a side: coarse, so that a map is small and quick to place.
  static constexpr int kTile = 16;
  /// Pictures no larger than this a side are taken as inked all over; their whole rectangle is small anyway.
  static constexpr int kSmallest = 64;

  /// The map of a bitmap of premultiplied ARGB pixels, `stride` pixels a row; none when the picture is small or
  /// inked nearly all over, where its rectangle serves as well.
  static std::shared_ptr<const Ink> Of(const std::uint32_t* pixels, int width, int height, int stride);

  /// Boxes of the bitmap's pixels that together hold all its ink; none for a clear picture.
  std::span<const Box> Boxes() const { return boxes_; }

 private:
  std::vector<Box> boxes_;
};

}  // namespace vx
