// Keeps each artwork the renderer draws as a texture of the size it has on the display, made once and reused until
// it has gone unused longest and the cache is full.
#pragma once

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/Owned.h"
#include "engine/draw/Ink.h"
#include "engine/draw/Painter.h"

namespace vx {

inline Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }
/// 0xRRGGBB, without the opacity.
inline std::uint32_t RgbOf(Color color) { return ToByte(color.r) << 16 | ToByte(color.g) << 8 | ToByte(color.b); }

class TextureCache {
 public:
  struct Entry {
    Owned<SDL_Texture, SDL_DestroyTexture> texture;       ///< for SDL to draw
    Owned<cairo_surface_t, cairo_surface_destroy> image;  ///< for Cairo to draw, in software
    std::shared_ptr<const Ink> ink;                       ///< where it is not clear, for a large picture
    Vec2 size{};
    Vec2 offset{};
    bool opaque = false;
    bool tinted = false;  ///< its colour is in its pixels
    float detail = 1;     ///< its share of full size
    std::uint64_t lastUse = 0;

    std::size_t Bytes() const { return static_cast<std::size_t>(size.x * size.y) * 4; }
  };

  /// `software` keeps pictures as Cairo images, which the software path composes itself, instead of SDL textures.
  TextureCache(SDL_Renderer* sdl, bool software) : sdl_(sdl), software_(software) {}

  /// Rasterises the pictures of `list` that have no texture yet on other threads, and meanwhile its new texts on
  /// this one, so that a frame that first shows many of them waits about as long as the slowest takes.
  void Prefetch(const DrawList& list, float pixelsPerUnit);
  /// Starts rasterising, on threads of their own, pictures of `waiting` that have no texture yet, a few at a time and
  /// within a budget, so that they are ready when they come into sight.
  void Warm(const DrawList& waiting, float pixelsPerUnit);
  /// At `pixelsPerUnit` or, for a picture far below full scale, a share of it.
  const Entry& Get(const Quad& quad, float pixelsPerUnit);
  /// A copy of an untinted image in a colour that keeps changing, kept while it is drawn in every frame.
  cairo_surface_t* Recoloured(const Quad& quad, const Entry& white);
  void EndFrame();

 private:
  /// The artwork, its size, pixels per unit, whether it has a rim for turning, and the colour in its pixels.
  using Key = std::tuple<std::size_t, float, float, float, bool, std::uint32_t>;

  Key KeyOf(const Quad& quad, float pixelsPerUnit, std::uint32_t tint) const;
  /// Whether `quad` needs no rasterising: it has a texture, or the full-size one that its smaller bitmap is made from.
  bool IsMade(const Quad& quad, float pixelsPerUnit) const;
  /// The pixels per unit at which the picture of `quad` is rasterised: full size where a smaller bitmap is shrunk.
  float RasterisedAt(const Quad& quad, float pixelsPerUnit) const;
  const Entry& GetAt(const Quad& quad, float pixelsPerUnit, float detail);
  /// Cairo shrinks a picture by averaging, so in software a smaller bitmap is made from the full one, and a picture
  /// that grows into view is decoded once.
  bool Shrinks(float detail) const { return software_ && detail < 1; }
  /// Only SDL needs a rim to turn a picture cleanly.
  bool Rims(const Quad& quad) const { return !software_ && quad.pose.degrees != 0; }
  std::optional<Bitmap> Prefetched(const Key& key);
  /// Moves a warmed picture among the prefetched ones, waiting for it if it is not ready yet.
  bool TakeWarmed(const Key& key);
  Entry Upload(Bitmap bitmap, bool rimmed) const;

  SDL_Renderer* const sdl_;
  const bool software_;
  std::map<Key, Entry> entries_;
  /// How many tinted textures each artwork has had.
  std::map<std::size_t, int> tintsOf_;
  struct Recolour {
    Owned<cairo_surface_t, cairo_surface_destroy> image;
    std::uint64_t lastUse = 0;
  };
  /// By the entry recoloured and the colour, 0xRRGGBB.
  std::map<std::pair<const Entry*, std::uint32_t>, Recolour> recoloured_;
  /// Filled before a frame is drawn, from other threads.
  std::map<Key, Bitmap> prefetched_;
  struct Warming {
    std::future<Bitmap> bitmap;
    std::size_t bytes = 0;
    std::uint64_t since = 0;  ///< the frame it began in
  };
  std::map<Key, Warming> warming_;
  std::size_t warmingBytes_ = 0;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace vx
