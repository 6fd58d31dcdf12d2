// Composes a frame in software with pixman, the rasteriser under Cairo: picture over picture, turned, stretched and
// faded, only where the frame changed, and, when a frame has much to draw, in bands of rows on several threads at once.
#pragma once

#include <cairo.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "engine/Color.h"

namespace vx {

class Composer {
 public:
  /// Pixels from the top left of the output.
  struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    Box Intersection(const Box& other) const;
    bool operator==(const Box&) const = default;
  };

  /// A rectangle of one colour, or a picture.
  struct Layer {
    Box region;   ///< the output's pixels it may change
    Color color;  ///< of the rectangle; for a picture, only its opacity counts
    /// Premultiplied ARGB, or RGB for an opaque picture; null for a rectangle.
    const unsigned char* pixels = nullptr;
    cairo_format_t format = CAIRO_FORMAT_ARGB32;
    int width = 0;
    int height = 0;
    int stride = 0;
    cairo_matrix_t toPicture{};  ///< from the output to the picture's pixels
    cairo_filter_t filter = CAIRO_FILTER_BILINEAR;
    cairo_extend_t extend = CAIRO_EXTEND_PAD;
  };

  Composer();
  ~Composer();
  Composer(const Composer&) = delete;
  Composer& operator=(const Composer&) = delete;

  /// Paints `layers` in order over black into the boxes `damage` of `pixels`: 32 bits a pixel, `pitch` bytes a row.
  /// The rest of `pixels` is left as it was. The layers' pictures must stay as they are until it returns.
  void Compose(std::span<const Layer> layers, std::span<const Box> damage, unsigned char* pixels, int width, int height,
               int pitch);

 private:
  struct Frame {
    std::span<const Layer> layers;
    std::span<const Box> damage;
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    int top = 0;  ///< the rows that the damage spans
    int bottom = 0;
    int pitch = 0;
    int bands = 1;
  };

  void Help(const std::stop_token& stop);
  /// Paints bands until none is left.
  void PaintBands();
  void PaintBand(int band) const;

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable done_;
  std::uint64_t round_ = 0;  ///< counts the frames handed to the helpers
  int helping_ = 0;          ///< helpers still at work on this round
  Frame frame_;
  std::atomic<int> nextBand_ = 0;
  std::vector<std::jthread> helpers_;
};

}  // namespace vx
