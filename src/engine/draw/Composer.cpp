#include "engine/draw/Composer.h"

#include <algorithm>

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
  for (std::jthread& helper : helpers_) helper.request_stop();
  wake_.notify_all();
}

void Composer::Compose(std::span<const Layer> layers, unsigned char* pixels, int width, int height, int pitch) {
  long area = static_cast<long>(width) * height;
  for (const Layer& layer : layers) area += static_cast<long>(layer.region.width) * layer.region.height;
  const bool shared = area >= kPixelsWorthSharing && !helpers_.empty();
  {
    const std::scoped_lock lock(mutex_);
    frame_ = {layers, pixels, width, height, pitch, shared ? std::min(kBands, height) : 1};
    nextBand_ = 0;
    if (shared) {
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
  done_.wait(lock, [this] { return helping_ == 0; });
}

void Composer::Help(const std::stop_token& stop) {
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
  for (int band = nextBand_++; band < frame_.bands; band = nextBand_++) PaintBand(band);
}

void Composer::PaintBand(int band) const {
  const int top = frame_.height * band / frame_.bands;
  const int bottom = frame_.height * (band + 1) / frame_.bands;
  const Box rows{0, top, frame_.width, bottom - top};
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create_for_data(frame_.pixels + static_cast<std::ptrdiff_t>(top) * frame_.pitch,
                                          CAIRO_FORMAT_RGB24, frame_.width, rows.height, frame_.pitch));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  cairo_translate(cairo.get(), 0, -top);
  cairo_set_source_rgb(cairo.get(), 0, 0, 0);
  cairo_paint(cairo.get());

  for (const Layer& layer : frame_.layers) {
    const Box shown = layer.region.Intersection(rows);
    if (shown.IsEmpty()) continue;
    cairo_reset_clip(cairo.get());
    cairo_rectangle(cairo.get(), shown.x, shown.y, shown.width, shown.height);
    cairo_clip(cairo.get());
    const auto [red, green, blue, alpha] = layer.color;
    if (!layer.pixels) {
      cairo_set_source_rgba(cairo.get(), red, green, blue, alpha);
      cairo_paint(cairo.get());
      continue;
    }
    // Each thread wraps the picture's pixels in objects of its own: Cairo does not count references across threads.
    const Owned<cairo_surface_t, cairo_surface_destroy> picture(cairo_image_surface_create_for_data(
        const_cast<unsigned char*>(layer.pixels), layer.format, layer.width, layer.height, layer.stride));
    const Owned<cairo_pattern_t, cairo_pattern_destroy> pattern(cairo_pattern_create_for_surface(picture.get()));
    cairo_pattern_set_matrix(pattern.get(), &layer.toPicture);
    cairo_pattern_set_filter(pattern.get(), layer.filter);
    cairo_pattern_set_extend(pattern.get(), layer.extend);
    cairo_set_source(cairo.get(), pattern.get());
    if (alpha >= 1) {
      cairo_paint(cairo.get());
    } else {
      cairo_paint_with_alpha(cairo.get(), alpha);
    }
  }
  cairo_surface_flush(surface.get());
}

}  // namespace vx
