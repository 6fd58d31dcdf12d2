// Finds the part of the output that two frames draw differently, from their lists of quads and the pixels that each
// quad may change, so that only that part is composed and shown again.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/draw/Composer.h"
#include "engine/draw/Ink.h"
#include "engine/draw/Painter.h"

namespace vx {

class Damage {
 public:
  using Box = Composer::Box;

  /// A quad as it was drawn, and the output's pixels it may have changed.
  struct Footprint {
    Quad quad;
    Box pixels;
    /// Where its picture has ink, placed on the output by `toOutput` from the shown part `source` of the bitmap;
    /// without a map, all of `pixels` counts.
    std::shared_ptr<const Ink> ink;
    Box source;
    cairo_matrix_t toOutput{};

    float detail = 1;  ///< the share of full size its bitmap was made at

    /// Whether the two draw the same pixels: the same picture, placed on the same pixels, in the same colour. A
    /// picture that drifts by less than a pixel is placed on the same whole pixels, and changes nothing.
    bool operator==(const Footprint& other) const;
    /// Adds the boxes of `pixels` that its drawing may change: around its ink, and a little beyond for filtering.
    void AddInked(std::vector<Box>& boxes) const;
  };

  /// No more boxes than this are kept: each costs a clip, a pass over the quads, and a copy to the display.
  static constexpr std::size_t kMostBoxes = 64;

  /// The boxes of `screen` that must be drawn again for `after` to show where `before` was shown: at most
  /// `kMostBoxes`, and `screen` itself once they would cover most of it. Empty when the two look the same.
  static std::vector<Box> Between(std::span<const Footprint> before, std::span<const Footprint> after,
                                  const Box& screen);
  /// `boxes`, merged into at most `kMostBoxes` that cover them, within `screen`: those that overlap, nearly touch, or
  /// cost little more to paint together than apart become one, and the whole screen once they cover most of it.
  static std::vector<Box> Merged(std::span<const Box> boxes, const Box& screen);
};

}  // namespace vx
