#include "engine/draw/Renderer.h"

#include <SDL.h>
#include <glm/common.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/Owned.h"

namespace vx {
namespace {

/// Beyond this many bytes, the textures that have gone unused longest are dropped.
constexpr std::size_t kTextureBudget = 32 << 20;
/// Colours of translucent rectangles that are kept as pictures the size of the screen.
constexpr std::size_t kShades = 2;
/// Threads beside the game's that rasterise a frame's new pictures.
constexpr std::size_t kPrefetchThreads = 3;

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

/// 0xRRGGBB, without the opacity.
std::uint32_t RgbOf(Color color) { return ToByte(color.r) << 16 | ToByte(color.g) << 8 | ToByte(color.b); }

SDL_Rect WholePixels(const Rect& area) {
  const glm::ivec2 min = glm::floor(area.min + 0.5f);
  const glm::ivec2 max = glm::floor(area.max + 0.5f);
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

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

/// With a clear rim, the edges of a turned picture are filtered like the rest of it.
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

/// SDL's software renderer blends a picture three times as fast when it need not tint it, so the colour of a
/// picture goes into its pixels, for up to this many colours of one artwork.
constexpr int kBakedTints = 4;

/// Multiplies the colour channels of premultiplied pixels by 0xRRGGBB.
void Tint(Bitmap& bitmap, std::uint32_t tint) {
  const auto scaled = [&](std::uint32_t pixel, int shift) {
    return ((pixel >> shift & 0xff) * (tint >> shift & 0xff) + 127) / 255 << shift;
  };
  for (std::uint32_t& pixel : bitmap.pixels) {
    pixel = (pixel & 0xff000000) | scaled(pixel, 16) | scaled(pixel, 8) | scaled(pixel, 0);
  }
}

/// The largest step between neighbouring pixels, in any channel, of a picture that turns unfiltered without showing
/// steps along its edges: a sample may land most of a pixel away.
constexpr std::uint32_t kSoftStep = 64;

/// Whether no two neighbouring pixels differ by more than `kSoftStep` in any channel.
bool IsSoft(const Bitmap& bitmap) {
  const auto near = [](std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8) {
      const int step = static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff);
      if (static_cast<std::uint32_t>(std::abs(step)) > kSoftStep) return false;
    }
    return true;
  };
  const std::vector<std::uint32_t>& pixels = bitmap.pixels;
  for (const std::size_t step : {std::size_t{1}, static_cast<std::size_t>(bitmap.width)}) {
    for (std::size_t i = step; i < pixels.size(); ++i) {
      if (!near(pixels[i - step], pixels[i])) return false;
    }
  }
  return true;
}

/// 1, 1/2 or 1/4: the share of full size at which to rasterise.
float DetailFor(const Quad& quad) {
  if (quad.artwork->scaling == Artwork::Scaling::Filtered) return 1;
  const float scale = std::max(std::abs(quad.pose.scale.x), std::abs(quad.pose.scale.y));
  return scale > 0.55f ? 1 : scale > 0.275f ? 0.5f : 0.25f;
}

}  // namespace

class Renderer::TextureCache {
 public:
  struct Entry {
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    Vec2 size{};
    Vec2 offset{};
    bool opaque = false;
    bool tinted = false;  ///< its colour is in its pixels
    std::uint64_t lastUse = 0;

    std::size_t Bytes() const { return static_cast<std::size_t>(size.x * size.y) * 4; }
  };

  /// `software` for SDL's own renderer, which turns a picture by making a turned copy of all of it in every frame.
  explicit TextureCache(bool software) : software_(software) {}

  /// Rasterises the pictures of `list` that have no texture yet on other threads, and meanwhile its new texts on
  /// this one, so that a frame that first shows many of them waits about as long as the slowest takes.
  void Prefetch(const DrawList& list, float pixelsPerUnit) {
    std::map<Key, const Quad*> pictures;
    std::map<Key, const Quad*> texts;
    for (const Quad& quad : list) {
      if (!quad.artwork) continue;
      const float density = pixelsPerUnit * DetailFor(quad);
      const Key key = KeyOf(quad, density, kWhite);
      if (entries_.contains(key) || entries_.contains(KeyOf(quad, density, TintOf(quad)))) continue;
      (quad.artwork->RasterizesOnAnyThread() ? pictures : texts).try_emplace(key, &quad);
    }
    if (pictures.empty() || pictures.size() + texts.size() < 2) return;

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
  }

  const Entry& Get(SDL_Renderer* sdl, const Quad& quad, float pixelsPerUnit) {
    const std::uint32_t tint = TintOf(quad);
    const bool turned = quad.pose.degrees != 0;
    auto found = entries_.find(KeyOf(quad, pixelsPerUnit, tint));
    // A colour that keeps changing would make a texture in every frame; beyond a few, SDL's slower tinted copy
    // serves instead.
    const bool bakes = tint != kWhite && tintsOf_[quad.artwork->key] < kBakedTints;
    if (found == entries_.end() && !bakes) found = entries_.find(KeyOf(quad, pixelsPerUnit, kWhite));
    if (found == entries_.end()) {
      if (bakes) ++tintsOf_[quad.artwork->key];
      found = entries_.try_emplace(KeyOf(quad, pixelsPerUnit, bakes ? tint : kWhite)).first;
      Entry& entry = found->second;
      std::optional<Bitmap> prefetched = Prefetched(KeyOf(quad, pixelsPerUnit, kWhite));
      Bitmap bitmap = prefetched ? std::move(*prefetched) : quad.artwork->Rasterize(quad.size, pixelsPerUnit);
      if (bakes) Tint(bitmap, tint);
      // Turning with filtering costs the software renderer more than twice as much, and a soft picture does not
      // need it.
      const bool filtered = !(turned && software_ && IsSoft(bitmap));
      entry = Upload(sdl, turned ? WithRim(bitmap) : std::move(bitmap), filtered);
      entry.tinted = bakes;
      bytes_ += entry.Bytes();
    }
    found->second.lastUse = frame_;
    return found->second;
  }

  /// An opaque texture of the colour, the size of the output; null beyond `kShades` colours.
  SDL_Texture* Shade(SDL_Renderer* sdl, Color color, glm::ivec2 output) {
    const std::uint32_t rgb = RgbOf(color);
    auto found = shades_.find(rgb);
    // A window that changed its size needs a new one.
    if (found != shades_.end() && found->second.size != output) {
      shades_.erase(found);
      found = shades_.end();
    }
    if (found == shades_.end()) {
      if (shades_.size() >= kShades) return nullptr;
      Shaded shade{Owned<SDL_Texture, SDL_DestroyTexture>(
                       SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, output.x, output.y)),
                   output};
      if (!shade.texture) return nullptr;
      const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(output.x) * output.y, rgb);
      SDL_UpdateTexture(shade.texture.get(), nullptr, pixels.data(), output.x * 4);
      SDL_SetTextureBlendMode(shade.texture.get(), SDL_BLENDMODE_BLEND);
      found = shades_.emplace(rgb, std::move(shade)).first;
    }
    return found->second.texture.get();
  }

  void EndFrame() {
    while (bytes_ > kTextureBudget) {
      const auto oldest = std::ranges::min_element(entries_, {}, [](const auto& each) { return each.second.lastUse; });
      if (oldest->second.lastUse == frame_) break;
      bytes_ -= oldest->second.Bytes();
      entries_.erase(oldest);
    }
    ++frame_;
    prefetched_.clear();
  }

 private:
  /// The artwork, its size, pixels per unit, whether it turns, and the colour in its pixels.
  using Key = std::tuple<std::size_t, float, float, float, bool, std::uint32_t>;
  static constexpr std::uint32_t kWhite = 0xffffff;

  static Key KeyOf(const Quad& quad, float pixelsPerUnit, std::uint32_t tint) {
    return {quad.artwork->key, quad.size.x, quad.size.y, pixelsPerUnit, quad.pose.degrees != 0, tint};
  }

  static std::uint32_t TintOf(const Quad& quad) { return RgbOf(quad.color); }

  std::optional<Bitmap> Prefetched(const Key& key) {
    const auto found = prefetched_.find(key);
    if (found == prefetched_.end()) return std::nullopt;
    // Another colour of the same picture may need it again in this frame.
    return found->second;
  }

  static Entry Upload(SDL_Renderer* sdl, Bitmap bitmap, bool filtered) {
    Entry entry{.size = Vec2(bitmap.width, bitmap.height), .offset = bitmap.offset};
    entry.opaque = std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
    if (!entry.opaque) MakeStraight(bitmap);
    entry.texture.reset(SDL_CreateTexture(sdl, entry.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, bitmap.width, bitmap.height));
    SDL_UpdateTexture(entry.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureScaleMode(entry.texture.get(), filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return entry;
  }

  std::map<Key, Entry> entries_;
  struct Shaded {
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    glm::ivec2 size{};
  };
  /// By colour, 0xRRGGBB.
  std::map<std::uint32_t, Shaded> shades_;
  /// How many tinted textures each artwork has had.
  std::map<std::size_t, int> tintsOf_;
  /// Filled before a frame is drawn, from other threads.
  std::map<Key, Bitmap> prefetched_;
  const bool software_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
};

namespace {

bool IsSoftware(SDL_Renderer* sdl) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl)
    : sdl_(sdl), software_(IsSoftware(sdl)), textures_(std::make_unique<TextureCache>(software_)) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list, Vec2 canvasSize, const Rect& target) {
  centre_ = target.Centre();
  pixelsPerUnit_ = target.Size().y / canvasSize.y;
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  textures_->Prefetch(list, pixelsPerUnit_);
  for (const Quad& quad : list) {
    const SDL_Rect clip =
        WholePixels({ToPixels({quad.clip.min.x, quad.clip.max.y}), ToPixels({quad.clip.max.x, quad.clip.min.y})});
    SDL_RenderSetClipRect(sdl_, &clip);
    Draw(quad);
  }
  SDL_RenderFlush(sdl_);
  textures_->EndFrame();
}

void Renderer::Draw(const Quad& quad) {
  const auto [red, green, blue, alpha] = quad.color;
  const Vec2 scale = glm::abs(quad.pose.scale);
  const float shown = quad.crop.to - quad.crop.from;
  const float shift = (quad.crop.from + quad.crop.to - 1) / 2;

  if (!quad.artwork) {
    const Vec2 centre = ToPixels(quad.pose.ToCanvas({shift * quad.size.x, 0}));
    const SDL_Rect area = WholePixels(Rect::Around(centre, quad.size * Vec2{shown, 1} * scale * pixelsPerUnit_));
    if (alpha < 1 && software_ && DrawShade(area, quad.color)) return;
    SDL_SetRenderDrawColor(sdl_, ToByte(red), ToByte(green), ToByte(blue), ToByte(alpha));
    SDL_RenderFillRect(sdl_, &area);
    return;
  }

  const float detail = DetailFor(quad);
  const float density = pixelsPerUnit_ * detail;
  const TextureCache::Entry& entry = textures_->Get(sdl_, quad, density);
  SDL_Texture* texture = entry.texture.get();
  if (entry.tinted) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
  } else {
    SDL_SetTextureColorMod(texture, ToByte(red), ToByte(green), ToByte(blue));
  }
  SDL_SetTextureAlphaMod(texture, ToByte(alpha));
  SDL_SetTextureBlendMode(texture, entry.opaque && alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

  // On whole pixels, a picture at rest is copied one to one: crisp, and fast in software.
  const SDL_Rect source =
      WholePixels({{entry.size.x * quad.crop.from, 0}, {entry.size.x * quad.crop.to, entry.size.y}});
  const Vec2 size = glm::round(Vec2(source.w, source.h) * scale / detail);
  const Vec2 centre = ToPixels(quad.pose.ToCanvas((entry.offset + Vec2{shift * entry.size.x, 0}) / density));
  const Vec2 corner = glm::floor(centre - size / 2.0f + 0.5f);
  const SDL_Rect area = WholePixels({corner, corner + size});
  if (SDL_RectEmpty(&source) || SDL_RectEmpty(&area)) return;

  const int flip = (quad.pose.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (quad.pose.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyEx(sdl_, texture, &source, &area, -quad.pose.degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
}

/// SDL's software renderer blends a rectangle of one colour four times as slowly as a copy of an opaque picture of
/// that colour, at its own size: so a translucent rectangle, such as the dimming behind a popup, is such a copy.
bool Renderer::DrawShade(const SDL_Rect& area, Color color) {
  glm::ivec2 output{};
  SDL_GetRendererOutputSize(sdl_, &output.x, &output.y);
  const SDL_Rect screen{0, 0, output.x, output.y};
  SDL_Rect shown{};
  if (!SDL_IntersectRect(&area, &screen, &shown)) return true;

  SDL_Texture* texture = textures_->Shade(sdl_, color, output);
  if (!texture) return false;
  SDL_SetTextureAlphaMod(texture, ToByte(color.a));
  const SDL_Rect source{0, 0, shown.w, shown.h};
  SDL_RenderCopy(sdl_, texture, &source, &shown);
  return true;
}

}  // namespace vx
