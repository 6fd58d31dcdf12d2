/*
 * Composes bitmaps in memory with Cairo and encodes the result as lossless WebP. The Cairo
 * surfaces lie directly over the pixel vectors, so drawing changes the picture itself and nothing
 * is copied back. The picture keeps its colours premultiplied by alpha, as Cairo needs them, and
 * only a copy is converted for WebP.
 */
#include "pack/Canvas.h"

#include <webp/encode.h>

#include <cmath>
#include <stdexcept>

namespace vx {
namespace {

/// Of 0 to 9. More effort saves few bytes and slows every build.
constexpr int kCompressionEffort = 0;

std::uint32_t WithStraightAlpha(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 0) return 0;
  // At alpha 128 a premultiplied 64 becomes 64 * 255 / 128 = 127. A premultiplied channel is at
  // most its alpha, so the result stays within 255 and does not spill into its neighbour.
  const auto channel = [&](int shift) { return (pixel >> shift & 0xff) * 255 / alpha << shift; };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

Owned<cairo_surface_t, cairo_surface_destroy> SurfaceOver(Bitmap& bitmap) {
  return Owned<cairo_surface_t, cairo_surface_destroy>(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          bitmap.width, bitmap.height, bitmap.width * 4));
}

Canvas::Canvas(Vec2 size) : picture_{static_cast<int>(size.x), static_cast<int>(size.y)} {
  picture_.pixels.resize(static_cast<std::size_t>(picture_.width) * picture_.height);
}

// A bitmap 41 wide on a canvas 100 wide starts at floor(29.5) = 29. Cairo's y runs down, so
// `centre.y` is subtracted.
void Canvas::Draw(Bitmap bitmap, Vec2 centre) {
  centre += bitmap.offset;
  const auto target = SurfaceOver(picture_);
  const auto source = SurfaceOver(bitmap);
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(target.get()));
  // Whole pixels keep the edges sharp.
  cairo_set_source_surface(cairo.get(), source.get(), std::floor((picture_.width - bitmap.width) / 2.0 + centre.x),
                           std::floor((picture_.height - bitmap.height) / 2.0 - centre.y));
  cairo_paint(cairo.get());
  // Cairo may hold drawing back until a flush, and the pixels are read directly afterwards.
  cairo_surface_flush(target.get());
}

std::string Canvas::ToWebp() const {
  std::vector<std::uint32_t> pixels = picture_.pixels;
  for (std::uint32_t& pixel : pixels) pixel = WithStraightAlpha(pixel);

  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, kCompressionEffort) ||
      !WebPPictureInit(&picture)) {
    throw std::runtime_error("libwebp does not match its headers");
  }
  std::string bytes;
  picture.use_argb = 1;
  picture.width = picture.argb_stride = picture_.width;
  picture.height = picture_.height;
  picture.argb = pixels.data();
  picture.custom_ptr = &bytes;
  // libwebp may deliver the bytes in several pieces, so they are appended. A plain function
  // pointer can hold no capture, hence the string behind custom_ptr; returning 1 lets the encoding
  // go on.
  picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* self) {
    static_cast<std::string*>(self->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
    return 1;
  };
  if (!WebPEncode(&config, &picture)) throw std::runtime_error("a picture could not be encoded");
  return bytes;
}

}  // namespace vx
