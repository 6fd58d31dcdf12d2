#include "engine/draw/TextureCache.h"

#include <glm/common.hpp>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/Log.h"

namespace vx {
namespace {

/// Beyond this many bytes, the textures that have gone unused longest are dropped.
constexpr std::size_t kTextureBudget = 32 << 20;
/// Threads beside the game's that rasterise a frame's new pictures.
constexpr std::size_t kPrefetchThreads = 3;
/// Tinting costs every frame it is drawn, so the colour of a picture goes into its pixels, for up to this many
/// colours of one artwork; a colour that keeps changing is applied as it is drawn.
constexpr int kBakedTints = 4;
constexpr std::uint32_t kWhiteRgb = 0xffffff;
/// Pictures out of sight are rasterised so many at a time, in up to so many bytes, and kept so many frames.
constexpr std::size_t kWarmingAtOnce = 2;
constexpr std::size_t kWarmingBudget = 16 << 20;
constexpr std::uint64_t kWarmingFrames = 3600;

/// SDL blends straight alpha. Clear pixels take a neighbour's colour, or filtering would darken every edge.
void MakeStraight(Bitmap& bitmap) {
  std::vector<std::uint32_t>& pixels = bitmap.pixels;
  for (std::uint32_t& pixel : pixels) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) continue;
    const std::uint32_t factor = (255 << 16) / alpha;
    const auto channel = [&](int shift) { return std::min(255u, (pixel >> shift & 0xff) * factor >> 16) << shift; };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
  const auto bleed = [](std::uint32_t& a, std::uint32_t& b) {
    if (a == 0 && b >> 24) a = b & 0xffffff;
    if (b == 0 && a >> 24) b = a & 0xffffff;
  };
  for (const std::size_t step : {std::size_t{1}, static_cast<std::size_t>(bitmap.width)}) {
    for (std::size_t i = step; i < pixels.size(); ++i) bleed(pixels[i - step], pixels[i]);
  }
}

/// With a clear rim, SDL filters the edges of a turned picture like the rest of it.
Bitmap WithRim(const Bitmap& bitmap) {
  constexpr int kRim = 2;
  Bitmap rimmed{bitmap.width + 2 * kRim, bitmap.height + 2 * kRim, {}, bitmap.offset};
  rimmed.pixels.resize(static_cast<std::size_t>(rimmed.width) * rimmed.height);
  for (std::ptrdiff_t row = 0; row < bitmap.height; ++row) {
    std::copy_n(bitmap.pixels.begin() + row * bitmap.width, bitmap.width,
                rimmed.pixels.begin() + (row + kRim) * rimmed.width + kRim);
  }
  return rimmed;
}

/// Multiplies the colour channels of premultiplied pixels by 0xRRGGBB.
void Tint(std::uint32_t* pixels, std::size_t count, std::uint32_t tint) {
  const auto scaled = [&](std::uint32_t pixel, int shift) {
    return ((pixel >> shift & 0xff) * (tint >> shift & 0xff) + 127) / 255 << shift;
  };
  for (std::uint32_t* pixel = pixels; pixel != pixels + count; ++pixel) {
    *pixel = (*pixel & 0xff000000) | scaled(*pixel, 16) | scaled(*pixel, 8) | scaled(*pixel, 0);
  }
}

/// 1, 1/2 or 1/4: the share of full size at which to rasterise.
float DetailFor(const Quad& quad) {
  if (quad.artwork->scaling == Artwork::Scaling::Filtered) return 1;
  const float scale = std::max(std::abs(quad.pose.scale.x), std::abs(quad.pose.scale.y));
  return scale > 0.55f ? 1 : scale > 0.275f ? 0.5f : 0.25f;
}

/// A smaller copy of a picture, by averaging. Its edges average only its own pixels, as the decoder's scaling does,
/// so that an opaque picture stays opaque.
Bitmap Shrunk(cairo_surface_t* image, Vec2 offset, float detail) {
  const Vec2 size(cairo_image_surface_get_width(image), cairo_image_surface_get_height(image));
  const glm::ivec2 pixels = glm::max(glm::round(size * detail), Vec2(1));
  Bitmap bitmap{pixels.x, pixels.y, std::vector<std::uint32_t>(static_cast<std::size_t>(pixels.x) * pixels.y),
                offset * detail};
  const Owned<cairo_surface_t, cairo_surface_destroy> target(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, pixels.x, pixels.y, pixels.x * 4));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(target.get()));
  cairo_scale(cairo.get(), pixels.x / size.x, pixels.y / size.y);
  cairo_set_source_surface(cairo.get(), image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cairo.get()), CAIRO_FILTER_GOOD);
  cairo_pattern_set_extend(cairo_get_source(cairo.get()), CAIRO_EXTEND_PAD);
  cairo_paint(cairo.get());
  cairo_surface_flush(target.get());
  return bitmap;
}

}  // namespace

void TextureCache::Prefetch(const DrawList& list, float pixelsPerUnit) {
  std::map<Key, const Quad*> pictures;
  std::map<Key, const Quad*> texts;
  std::vector<Key> warmed;
  for (const Quad& quad : list) {
    if (!quad.artwork || IsMade(quad, pixelsPerUnit)) continue;
    const Key key = KeyOf(quad, RasterisedAt(quad, pixelsPerUnit), kWhiteRgb);
    if (prefetched_.contains(key)) continue;
    if (warming_.contains(key)) {
      warmed.push_back(key);
      continue;
    }
    (quad.artwork->RasterizesOnAnyThread() ? pictures : texts).try_emplace(key, &quad);
  }
  // Those still being warmed are waited for last, while the rest is rasterised.
  const auto takeWarmed = [&] {
    for (const Key& key : warmed) TakeWarmed(key);
  };
  if (pictures.empty() || pictures.size() + texts.size() < 2) {
    takeWarmed();
    return;
  }

  const std::vector<std::pair<Key, const Quad*>> queue(pictures.begin(), pictures.end());
  // The helpers only fill places made beforehand.
  for (const auto& [key, quad] : queue) prefetched_.try_emplace(key);
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t job = next++; job < queue.size(); job = next++) {
      const auto& [key, quad] = queue[job];
      prefetched_.at(key) = quad->artwork->Rasterize(quad->size, std::get<3>(key));
    }
  };
  std::vector<std::pair<Key, Bitmap>> lettered;
  {
    std::vector<std::jthread> helpers;
    const std::size_t count = std::min<std::size_t>(queue.size() - (texts.empty() ? 1 : 0), kPrefetchThreads);
    for (std::size_t i = 0; i < count; ++i) helpers.emplace_back(work);
    for (const auto& [key, quad] : texts)
      lettered.emplace_back(key, quad->artwork->Rasterize(quad->size, std::get<3>(key)));
    work();
  }
  // The helpers have ended, so the list may grow.
  for (auto& [key, bitmap] : lettered) prefetched_.insert_or_assign(key, std::move(bitmap));
  takeWarmed();
}

void TextureCache::Warm(const DrawList& waiting, float pixelsPerUnit) {
  std::size_t busy = std::ranges::count_if(warming_, [](const auto& each) {
    return each.second.bitmap.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
  });
  for (const Quad& quad : waiting) {
    if (busy >= kWarmingAtOnce) return;
    if (!quad.artwork->RasterizesOnAnyThread() || IsMade(quad, pixelsPerUnit)) continue;
    const float density = RasterisedAt(quad, pixelsPerUnit);
    const Key key = KeyOf(quad, density, kWhiteRgb);
    if (warming_.contains(key)) continue;
    const glm::vec2 pixels = glm::round(quad.size * density);
    const auto bytes = static_cast<std::size_t>(pixels.x * pixels.y) * 4;
    if (warmingBytes_ + bytes > kWarmingBudget) continue;
    warming_.emplace(key,
                     Warming{std::async(std::launch::async, [artwork = quad.artwork, size = quad.size,
                                                             density] { return artwork->Rasterize(size, density); }),
                             bytes, frame_});
    warmingBytes_ += bytes;
    ++busy;
  }
}

bool TextureCache::TakeWarmed(const Key& key) {
  const auto found = warming_.find(key);
  if (found == warming_.end()) return false;
  prefetched_.insert_or_assign(key, found->second.bitmap.get());
  warmingBytes_ -= found->second.bytes;
  warming_.erase(found);
  return true;
}

const TextureCache::Entry& TextureCache::Get(const Quad& quad, float pixelsPerUnit) {
  return GetAt(quad, pixelsPerUnit, DetailFor(quad));
}

const TextureCache::Entry& TextureCache::GetAt(const Quad& quad, float pixelsPerUnit, float detail) {
  const float density = pixelsPerUnit * detail;
  const std::uint32_t tint = RgbOf(quad.color);
  auto found = entries_.find(KeyOf(quad, density, tint));
  // A colour that keeps changing would make a texture in every frame; beyond a few, a copy in the colour serves
  // instead.
  const bool bakes = tint != kWhiteRgb && tintsOf_[quad.artwork->key] < kBakedTints;
  if (found == entries_.end() && !bakes) found = entries_.find(KeyOf(quad, density, kWhiteRgb));
  if (found == entries_.end() && Shrinks(detail)) {
    // Made from the full-size bitmap, unless that one is too large to hold.
    if (const Entry& full = GetAt(quad, pixelsPerUnit, 1); full.image) {
      found = entries_.try_emplace(KeyOf(quad, density, full.tinted ? tint : kWhiteRgb)).first;
      Entry& entry = found->second;
      entry = Upload(Shrunk(full.image.get(), full.offset, detail), false);
      entry.tinted = full.tinted;
      entry.detail = detail;
      bytes_ += entry.Bytes();
    }
  }
  if (found == entries_.end()) {
    if (bakes) ++tintsOf_[quad.artwork->key];
    found = entries_.try_emplace(KeyOf(quad, density, bakes ? tint : kWhiteRgb)).first;
    Entry& entry = found->second;
    std::optional<Bitmap> prefetched = Prefetched(KeyOf(quad, density, kWhiteRgb));
    Bitmap bitmap = prefetched ? std::move(*prefetched) : quad.artwork->Rasterize(quad.size, density);
    if (bakes) Tint(bitmap.pixels.data(), bitmap.pixels.size(), tint);
    entry = Upload(std::move(bitmap), Rims(quad));
    entry.tinted = bakes;
    entry.detail = detail;
    bytes_ += entry.Bytes();
  }
  found->second.lastUse = frame_;
  return found->second;
}

cairo_surface_t* TextureCache::Recoloured(const Quad& quad, const Entry& white) {
  const std::uint32_t rgb = RgbOf(quad.color);
  Recolour& copy = recoloured_[{&white, rgb}];
  copy.lastUse = frame_;
  if (!copy.image) {
    cairo_surface_t* source = white.image.get();
    const int width = cairo_image_surface_get_width(source);
    const int height = cairo_image_surface_get_height(source);
    copy.image.reset(cairo_image_surface_create(cairo_image_surface_get_format(source), width, height));
    cairo_surface_flush(copy.image.get());
    const int stride = cairo_image_surface_get_stride(source);
    std::copy_n(cairo_image_surface_get_data(source), static_cast<std::size_t>(stride) * height,
                cairo_image_surface_get_data(copy.image.get()));
    Tint(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(copy.image.get())),
         static_cast<std::size_t>(stride / 4) * height, rgb);
    cairo_surface_mark_dirty(copy.image.get());
  }
  return copy.image.get();
}

void TextureCache::EndFrame() {
  while (bytes_ > kTextureBudget) {
    const auto oldest = std::ranges::min_element(entries_, {}, [](const auto& each) { return each.second.lastUse; });
    if (oldest->second.lastUse == frame_) break;
    bytes_ -= oldest->second.Bytes();
    entries_.erase(oldest);
  }
  // Those of dropped entries go too, since they were not drawn in this frame.
  std::erase_if(recoloured_, [this](const auto& each) { return each.second.lastUse != frame_; });
  // A picture that waited long out of sight gives its place to others.
  std::erase_if(warming_, [this](auto& each) {
    auto& [key, warming] = each;
    if (frame_ - warming.since < kWarmingFrames) return false;
    if (warming.bitmap.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    warmingBytes_ -= warming.bytes;
    return true;
  });
  ++frame_;
  prefetched_.clear();
}

bool TextureCache::IsMade(const Quad& quad, float pixelsPerUnit) const {
  const float detail = DetailFor(quad);
  const auto made = [&](float density) {
    return entries_.contains(KeyOf(quad, density, kWhiteRgb)) ||
           entries_.contains(KeyOf(quad, density, RgbOf(quad.color)));
  };
  return made(pixelsPerUnit * detail) || (Shrinks(detail) && made(pixelsPerUnit));
}

float TextureCache::RasterisedAt(const Quad& quad, float pixelsPerUnit) const {
  const float detail = DetailFor(quad);
  return Shrinks(detail) ? pixelsPerUnit : pixelsPerUnit * detail;
}

TextureCache::Key TextureCache::KeyOf(const Quad& quad, float pixelsPerUnit, std::uint32_t tint) const {
  return {quad.artwork->key, quad.size.x, quad.size.y, pixelsPerUnit, Rims(quad), tint};
}

std::optional<Bitmap> TextureCache::Prefetched(const Key& key) {
  const auto found = prefetched_.find(key);
  if (found == prefetched_.end()) return std::nullopt;
  // Another colour of the same picture may need it again in this frame.
  return found->second;
}

TextureCache::Entry TextureCache::Upload(Bitmap bitmap, bool rimmed) const {
  Entry entry{.size = Vec2(bitmap.width, bitmap.height), .offset = bitmap.offset};
  entry.opaque = std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
  const auto inkOf = [](const Bitmap& pixels) {
    return Ink::Of(pixels.pixels.data(), pixels.width, pixels.height, pixels.width);
  };
  if (software_) {
    if (!entry.opaque) entry.ink = inkOf(bitmap);
    // Cairo takes premultiplied pixels as they are, and needs no rim to filter the edges of a turned picture.
    entry.image.reset(cairo_image_surface_create(entry.opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, bitmap.width,
                                                 bitmap.height));
    // Cairo holds no more than 32767 pixels a side. Beyond, the picture is left out, as SDL leaves out one larger
    // than its largest texture.
    if (cairo_surface_status(entry.image.get()) != CAIRO_STATUS_SUCCESS) {
      Log::Error("A picture of {} x {} pixels is too large to draw", bitmap.width, bitmap.height);
      return {};
    }
    cairo_surface_flush(entry.image.get());
    unsigned char* data = cairo_image_surface_get_data(entry.image.get());
    const int stride = cairo_image_surface_get_stride(entry.image.get());
    for (int row = 0; row < bitmap.height; ++row) {
      std::copy_n(bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width, bitmap.width,
                  reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * stride));
    }
    cairo_surface_mark_dirty(entry.image.get());
    return entry;
  }
  if (rimmed) bitmap = WithRim(bitmap);
  if (!entry.opaque) {
    entry.ink = inkOf(bitmap);
    MakeStraight(bitmap);
  }
  entry.size = Vec2(bitmap.width, bitmap.height);
  entry.texture.reset(SDL_CreateTexture(sdl_, entry.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, bitmap.width, bitmap.height));
  SDL_UpdateTexture(entry.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
  SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  return entry;
}

}  // namespace vx
