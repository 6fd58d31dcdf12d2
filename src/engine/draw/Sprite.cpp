/*
 * Keeps WebP bytes and decodes them into bitmaps when a size is asked for. A Sprite is a light
 * handle on a shared, immutable Picture, which is the artwork that draw lists carry. Rasterize
 * first looks for a result begun by Prepare at exactly the same size, and otherwise decodes on the
 * calling thread. Sprites with borders are decoded once at the borders' scale and then stretched
 * by index maps. The list of rasterisations begun ahead is the one thing in a Picture that
 * changes, and a mutex guards it.
 */
#include "engine/draw/Sprite.h"

#include <webp/decode.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <mutex>
#include <optional>
#include <string_view>

#include "engine/draw/Artwork.h"
#include "platform/Log.h"

namespace vx {
namespace {

// In the order of libwebp's VP8StatusCode, since a status serves as the index.
constexpr std::array kStatusNames{
    "OK",        "OUT_OF_MEMORY", "INVALID_PARAM",  "BITSTREAM_ERROR", "UNSUPPORTED_FEATURE",
    "SUSPENDED", "USER_ABORT",    "NOT_ENOUGH_DATA"};

const std::uint8_t* BytesOf(const std::string& webp) { return reinterpret_cast<const std::uint8_t*>(webp.data()); }

// At least 1, so that even a length of 0.3 gives a bitmap with pixels.
int WholePixels(float length) { return std::max(1, static_cast<int>(std::lround(length))); }

Bitmap Blank(Vec2 pixels) {
  Bitmap bitmap{WholePixels(pixels.x), WholePixels(pixels.y)};
  // The new pixels are zero, which is clear, so whatever the decoder does not write stays clear.
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  return bitmap;
}

/// Decodes to the bitmap's size; the decoder's own scaling averages well.
VP8StatusCode DecodeInto(Bitmap& bitmap, const std::string& webp) {
  WebPDecoderConfig config;
  WebPInitDecoderConfig(&config);
  // VP8_STATUS_OK is zero, so any other status ends here. This also fills in the picture's own
  // size, which the scaling test below compares with.
  if (const VP8StatusCode status = WebPGetFeatures(BytesOf(webp), webp.size(), &config.input)) return status;
  config.options.use_scaling = bitmap.width != config.input.width || bitmap.height != config.input.height;
  config.options.scaled_width = bitmap.width;
  config.options.scaled_height = bitmap.height;
  // Premultiplied, with blue first in memory: read as a little-endian 32-bit number, a pixel has
  // its alpha in the top byte.
  config.output.colorspace = MODE_bgrA;
  // The decoder writes straight into the bitmap, which keeps ownership. Stride and size are given
  // in bytes.
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width * 4,
                          bitmap.pixels.size() * 4};
  return WebPDecode(BytesOf(webp), webp.size(), &config);
}

/// For each of `to` pixels along one side, the one among `from` that it shows: borders as they are, the middle
/// stretched.
std::vector<int> SliceMap(int from, int to, float nearBorder, float farBorder) {
  const int head = static_cast<int>(nearBorder);
  const int tail = static_cast<int>(farBorder);
  std::vector<int> map(to);
  for (int i = 0; i < to; ++i) {
    // From 10 pixels to 20 with borders of 3, pixels 0 to 2 show 0 to 2, pixels 17 to 19 show 7 to
    // 9, and pixel 10 shows 3 + 7 * 4 / 14 = 5. The division is reached only when a middle is
    // left, so its divisor is positive.
    const int source = i < head         ? i
                       : i >= to - tail ? from - (to - i)
                                        : head + (i - head) * (from - head - tail) / (to - head - tail);
    // Borders wider than the source would otherwise point outside it.
    map[i] = std::clamp(source, 0, from - 1);
  }
  return map;
}

}  // namespace

class Sprite::Picture final : public Artwork, public std::enable_shared_from_this<Picture> {
 public:
  // The base is initialised first, so the hash reads `webp` before it is moved into the member.
  Picture(std::string name, std::string webp, Vec2 size, Slice slice)
      : Artwork(std::hash<std::string>()(webp), Scaling::Stepped),
        name(std::move(name)),
        webp(std::move(webp)),
        size(size),
        slice(slice) {}

  Bitmap Rasterize(Vec2 drawn, float pixelsPerUnit) const override {
    // Waits for the other thread if it has not finished.
    if (const std::shared_ptr<Ahead> ahead = TakeAhead(drawn, pixelsPerUnit)) return ahead->bitmap.get();
    return Rasterized(drawn, pixelsPerUnit);
  }

  /// Decoding needs nothing but the bytes.
  bool RasterizesOnAnyThread() const override { return true; }

  std::shared_ptr<const void> Prepare(Vec2 drawn, float pixelsPerUnit) const override {
    // The task holds the picture alive through `self`.
    auto ahead = std::make_shared<Ahead>(
        drawn, pixelsPerUnit, std::async(std::launch::async, [self = shared_from_this(), drawn, pixelsPerUnit] {
          return self->Rasterized(drawn, pixelsPerUnit);
        }));
    const std::lock_guard lock(aheadMutex_);
    std::erase_if(ahead_, [](const std::weak_ptr<Ahead>& each) { return each.expired(); });
    // Held weakly, so the caller's pointer decides how long the result is kept; once released, it
    // is swept out by a later call.
    ahead_.push_back(ahead);
    return ahead;
  }

  const std::string name;
  const std::string webp;
  const Vec2 size;
  const Slice slice;

 private:
  /// A rasterisation begun before it was asked for, at one size.
  struct Ahead {
    Vec2 drawn;
    float pixelsPerUnit;
    std::future<Bitmap> bitmap;  ///< whose end waits for its thread
  };

  /// The rasterisation begun ahead at exactly this size, which only one caller gets.
  std::shared_ptr<Ahead> TakeAhead(Vec2 drawn, float pixelsPerUnit) const {
    const std::lock_guard lock(aheadMutex_);
    for (auto each = ahead_.begin(); each != ahead_.end(); ++each) {
      if (auto ahead = each->lock(); ahead && ahead->drawn == drawn && ahead->pixelsPerUnit == pixelsPerUnit) {
        // Taken off the list because a future gives its value once; another caller at this size
        // decodes for itself.
        ahead_.erase(each);
        return ahead;
      }
    }
    return nullptr;
  }

  Bitmap Rasterized(Vec2 drawn, float pixelsPerUnit) const {
    if (slice == Slice{}) return Decoded(drawn * pixelsPerUnit);
    // Borders shrink with the tighter side but do not grow. A 100 x 50 sprite drawn at 200 x 25
    // with 2 pixels per unit gives min(2, 0.5, 1) * 2 = 1, so a border of 10 units takes 10
    // pixels.
    const float borderScale = std::min({drawn.x / size.x, drawn.y / size.y, 1.0f}) * pixelsPerUnit;
    const Bitmap source = Decoded(size * borderScale);
    Bitmap stretched = Blank(drawn * pixelsPerUnit);
    const auto columns = SliceMap(source.width, stretched.width, slice.left * borderScale, slice.right * borderScale);
    const auto rows = SliceMap(source.height, stretched.height, slice.top * borderScale, slice.bottom * borderScale);
    auto pixel = stretched.pixels.begin();
    for (const int row : rows) {
      for (const int column : columns) *pixel++ = source.pixels[row * source.width + column];
    }
    return stretched;
  }

  Bitmap Decoded(Vec2 pixels) const {
    Bitmap bitmap = Blank(pixels);
    if (const VP8StatusCode status = DecodeInto(bitmap, webp)) {
      // A failure is logged and the bitmap still returned, so drawing goes on.
      Log::Error("Cannot decode the sprite {}: {}", name, kStatusNames[status]);
    }
    return bitmap;
  }

  mutable std::mutex aheadMutex_;
  mutable std::vector<std::weak_ptr<Ahead>> ahead_;
};

Sprite::Sprite(std::string name, std::string webp, Slice slice) {
  int width = 0;
  int height = 0;
  // Reads only the header; on failure picture_ stays null and the sprite tests false.
  if (!WebPGetInfo(BytesOf(webp), webp.size(), &width, &height)) return;
  picture_ = std::make_shared<Picture>(std::move(name), std::move(webp), Vec2(width, height), slice);
}

Sprite Sprite::Solid() {
  // Shared by the whole program, so that solid sprites compare equal, as sprites are compared by
  // pointer.
  static const auto kSolid = std::make_shared<const Picture>("solid", "", Vec2(1), Slice{});
  Sprite sprite;
  sprite.picture_ = kSolid;
  return sprite;
}

std::string Sprite::DecodingError(const std::string& webp) {
  // Scaled to a single pixel, the whole picture is decoded without a full-size bitmap.
  Bitmap speck = Blank(Vec2(1));
  const VP8StatusCode status = DecodeInto(speck, webp);
  return status == VP8_STATUS_OK ? "" : kStatusNames[status];
}

std::string Sprite::Name() const { return picture_ ? picture_->name : ""; }

Vec2 Sprite::NativeSize() const { return picture_ ? picture_->size : Vec2{}; }

std::shared_ptr<const Artwork> Sprite::artwork() const {
  return picture_ && !picture_->webp.empty() ? picture_ : nullptr;
}

}  // namespace vx
