/*
 * Paints a stack of layers into a pixel buffer, touching only the damaged boxes. Compose cuts the
 * damaged rows into bands and publishes the work in frame_; a small frame is painted by the caller
 * alone, a larger one together with the helper threads, which all draw band numbers from
 * nextBand_. Bands share no rows, so no two threads write the same pixel. Compose returns once
 * every helper has finished the round, so the caller's layers, damage and pixels need to last only
 * for the call. There is one frame_, so calls must not overlap.
 */
#include "engine/draw/Composer.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Owned.h"

namespace vx {
namespace {

/// Threads beside the game's that paint bands.
constexpr int kHelpers = 3;
/// More bands than threads, so that one crowded band does not keep the others waiting.
constexpr int kBands = 8;
/// Below this many pixels to paint, handing bands to other threads costs more than it saves.
constexpr long kPixelsWorthSharing = 400'000;

}  // namespace

// Boxes that do not meet give a width or height of zero or less, so test the result before using
// it: x 0, width 10 against x 15, width 5 gives left 15, right 10 and width -5.
Composer::Box Composer::Box::Intersection(const Box& other) const {
  const int left = std::max(x, other.x);
  const int top = std::max(y, other.y);
  const int right = std::min(x + width, other.x + other.width);
  const int bottom = std::min(y + height, other.y + other.height);
  return {left, top, right - left, bottom - top};
}

Composer::Composer() {
  for (int i = 0; i < kHelpers; ++i) helpers_.emplace_back([this](const std::stop_token& stop) { Help(stop); });
}

Composer::~Composer() {
  // All are asked before any is joined, so they wind down side by side; each jthread joins when it
  // is destroyed.
  for (std::jthread& helper : helpers_) helper.request_stop();
  wake_.notify_all();
}

void Composer::Compose(std::span<const Layer> layers, std::span<const Box> damage, unsigned char* pixels, int width,
                       int height, int pitch) {
  if (damage.empty()) return;
  // The bands share out the rows that the damage spans.
  int top = height;
  int bottom = 0;
  long area = 0;
  for (const Box& box : damage) {
    top = std::min(top, box.y);
    bottom = std::max(bottom, box.y + box.height);
    // An estimate of the work: each box counts once for the black fill and again for what each
    // layer covers of it. A 500 by 400 box under one full layer counts 400,000, just enough to
    // share.
    area += static_cast<long>(box.width) * box.height;
    for (const Layer& layer : layers) {
      const Box shown = layer.region.Intersection(box);
      if (!shown.IsEmpty()) area += static_cast<long>(shown.width) * shown.height;
    }
  }
  // Damage may reach beyond the buffer; rows are clipped here, columns in PaintBand.
  top = std::max(top, 0);
  bottom = std::min(bottom, height);
  if (top >= bottom) return;
  const bool shared = area >= kPixelsWorthSharing && !helpers_.empty();
  {
    const std::scoped_lock lock(mutex_);
    // Never more bands than rows, so no band is empty.
    frame_ = {layers, damage, pixels, width, height, top, bottom, pitch, shared ? std::min(kBands, bottom - top) : 1};
    nextBand_ = 0;
    if (shared) {
      // Counts every helper, even one that will wake too late to find a band. The new round number
      // is what lets them go, so a helper that misses the notification still sees the work.
      helping_ = static_cast<int>(helpers_.size());
      ++round_;
    }
  }
  if (!shared) {
    PaintBand(0);
    return;
  }
  wake_.notify_all();
  PaintBands();
  std::unique_lock lock(mutex_);
  // Waiting for the bands alone would not do: a late helper still reads frame_, which the next
  // call overwrites.
  done_.wait(lock, [this] { return helping_ == 0; });
}

void Composer::Help(const std::stop_token& stop) {
  // The last round this helper took part in, so that it joins each round once and sleeps through
  // spurious wake-ups.
  std::uint64_t seen = 0;
  while (true) {
    {
      std::unique_lock lock(mutex_);
      if (!wake_.wait(lock, stop, [&] { return round_ != seen; })) return;
      seen = round_;
    }
    PaintBands();
    const std::scoped_lock lock(mutex_);
    if (--helping_ == 0) done_.notify_one();
  }
}

void Composer::PaintBands() {
  // Reads frame_ without the lock, as it does not change until all helpers have reported back.
  for (int band = nextBand_++; band < frame_.bands; band = nextBand_++) PaintBand(band);
}

void Composer::PaintBand(int band) const {
  const int rowsSpanned = frame_.bottom - frame_.top;
  // Each band ends where the next begins, with the remainder spread out: 100 rows in 8 bands start
  // at 0, 12, 25, 37, 50, 62, 75 and 87.
  const int top = frame_.top + rowsSpanned * band / frame_.bands;
  const int bottom = frame_.top + rowsSpanned * (band + 1) / frame_.bands;
  const Box rows{0, top, frame_.width, bottom - top};
  // The damage's boxes may overlap, and a picture must be laid only once on each pixel: their union, in disjoint
  // boxes.
  pixman_region32_t region;
  pixman_region32_init(&region);
  for (const Box& box : frame_.damage) {
    const Box inBand = box.Intersection(rows);
    if (!inBand.IsEmpty())
      pixman_region32_union_rect(&region, &region, inBand.x, inBand.y, inBand.width, inBand.height);
  }
  int count = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(&region, &count);
  // Copied out, because the rectangles belong to the region and go with it.
  std::vector<Box> damaged;
  for (int i = 0; i < count; ++i) {
    damaged.push_back({boxes[i].x1, boxes[i].y1, boxes[i].x2 - boxes[i].x1, boxes[i].y2 - boxes[i].y1});
  }
  pixman_region32_fini(&region);
  if (damaged.empty()) return;
  const Owned<pixman_image_t, pixman_image_unref> target(pixman_image_create_bits(
      PIXMAN_x8r8g8b8, frame_.width, frame_.height, reinterpret_cast<std::uint32_t*>(frame_.pixels), frame_.pitch));
  // Only the damage is painted again, from black; the rest keeps the last frame's pixels.
  const pixman_color_t black{0, 0, 0, 0xffff};
  for (const Box& box : damaged) {
    const pixman_rectangle16_t rectangle{static_cast<std::int16_t>(box.x), static_cast<std::int16_t>(box.y),
                                         static_cast<std::uint16_t>(box.width), static_cast<std::uint16_t>(box.height)};
    pixman_image_fill_rectangles(PIXMAN_OP_SRC, target.get(), &black, 1, &rectangle);
  }

  // The first layer lies at the bottom, and each later one is blended over those before it.
  for (const Layer& layer : frame_.layers) {
    const Box shown = layer.region.Intersection(rows);
    if (shown.IsEmpty()) continue;
    const auto [red, green, blue, alpha] = layer.color;
    // Expects 0 to 1, as anything beyond would not fit 16 bits; 0.5 becomes 32768.
    const auto channel = [](float value) { return static_cast<std::uint16_t>(std::lround(value * 0xffff)); };
    Owned<pixman_image_t, pixman_image_unref> source;
    Owned<pixman_image_t, pixman_image_unref> mask;
    if (!layer.pixels) {
      // Pixman blends premultiplied colours, so each channel is scaled by alpha first.
      const pixman_color_t color{channel(red * alpha), channel(green * alpha), channel(blue * alpha), channel(alpha)};
      source.reset(pixman_image_create_solid_fill(&color));
    } else {
      source.reset(pixman_image_create_bits(
          layer.format == CAIRO_FORMAT_RGB24 ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, layer.width, layer.height,
          reinterpret_cast<std::uint32_t*>(const_cast<unsigned char*>(layer.pixels)), layer.stride));
      // The same transform for every part of the output, so that a pixel comes out the same whatever else is
      // painted beside it.
      pixman_transform_t transform;
      const cairo_matrix_t& m = layer.toPicture;
      pixman_transform_init_identity(&transform);
      // Pixman's transform also leads from output to picture, so the matrix goes in without being
      // inverted, in 16.16 fixed point: a factor of 2 is stored as 131072.
      transform.matrix[0][0] = pixman_double_to_fixed(m.xx);
      transform.matrix[0][1] = pixman_double_to_fixed(m.xy);
      transform.matrix[0][2] = pixman_double_to_fixed(m.x0);
      transform.matrix[1][0] = pixman_double_to_fixed(m.yx);
      transform.matrix[1][1] = pixman_double_to_fixed(m.yy);
      transform.matrix[1][2] = pixman_double_to_fixed(m.y0);
      pixman_image_set_transform(source.get(), &transform);
      pixman_image_set_filter(source.get(),
                              layer.filter == CAIRO_FILTER_NEAREST ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR,
                              nullptr, 0);
      // Beyond its edges a padded picture repeats its border pixels; any other is transparent
      // there.
      pixman_image_set_repeat(source.get(), layer.extend == CAIRO_EXTEND_PAD ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
      if (alpha < 1) {
        // Only the alpha of a mask's colour counts here. A picture takes no tint from the layer's
        // red, green and blue, and an opaque one needs no mask.
        const pixman_color_t faded{0, 0, 0, channel(alpha)};
        mask.reset(pixman_image_create_solid_fill(&faded));
      }
    }
    for (const Box& box : damaged) {
      const Box part = box.Intersection(shown);
      if (part.IsEmpty()) continue;
      // Source and target positions are the same, since the transform expects output coordinates.
      pixman_image_composite32(PIXMAN_OP_OVER, source.get(), mask.get(), target.get(), part.x, part.y, 0, 0, part.x,
                               part.y, part.width, part.height);
    }
  }
}

}  // namespace vx
