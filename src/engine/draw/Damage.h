// Finds the part of the output that two frames draw differently, from their lists of quads and the pixels that each
// quad may change, so that only that part is composed and shown again.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/draw/Composer.h"
#include "engine/draw/Painter.h"

namespace vx {

class Damage {
 public:
  using Box = Composer::Box;

  /// A quad as it was drawn, and the output's pixels it may have changed.
  struct Footprint {
    Quad quad;
    Box pixels;

    bool operator==(const Footprint&) const = default;
  };

  /// No more boxes than this are kept: each costs a clip and a copy to the display of its own.
  static constexpr std::size_t kMostBoxes = 8;

  /// The boxes of `screen` that must be drawn again for `after` to show where `before` was shown: at most
  /// `kMostBoxes`, and `screen` itself once they would cover most of it. Empty when the two look the same.
  static std::vector<Box> Between(std::span<const Footprint> before, std::span<const Footprint> after,
                                  const Box& screen);
  /// `boxes`, merged into at most `kMostBoxes` that cover them, within `screen`.
  static std::vector<Box> Merged(std::span<const Box> boxes, const Box& screen);
};

}  // namespace vx
