// Something the renderer can turn into pixels at the size it has on the display: a sprite or a piece of text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Geometry.h"

namespace vx {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  ///< premultiplied ARGB, rows from the top
  Vec2 offset{};                      ///< of its centre from the centre of the artwork's rectangle, in pixels, y up
};

class Artwork {
 public:
  enum class Scaling {
    Filtered,  ///< one bitmap serves at every scale
    Stepped,   ///< far below full scale a smaller bitmap is made, which does not shimmer
  };

  virtual ~Artwork() = default;
  virtual Bitmap Rasterize(Vec2 size, float pixelsPerUnit) const = 0;
  /// Whether `Rasterize` may run on another thread, beside the game's.
  virtual bool RasterizesOnAnyThread() const { return false; }
  /// Starts rasterising at this size on another thread, for a later `Rasterize` of exactly this size to take up. The
  /// work is kept while the handle lives; null for an artwork that does not rasterise ahead.
  virtual std::shared_ptr<const void> Prepare(Vec2 /*size*/, float /*pixelsPerUnit*/) const { return nullptr; }

  /// Equal for artworks that look the same.
  const std::size_t key;
  const Scaling scaling;

 protected:
  Artwork(std::size_t key, Scaling scaling) : key(key), scaling(scaling) {}
};

}  // namespace vx
