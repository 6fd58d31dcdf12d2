#include "engine/draw/Renderer.h"

#include <SDL.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/Owned.h"

namespace vx {
namespace {

/// Beyond this many bytes, the textures that have gone unused longest are dropped.
constexpr std::size_t kTextureBudget = 32 << 20;

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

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
    std::uint64_t lastUse = 0;

    std::size_t Bytes() const { return static_cast<std::size_t>(size.x * size.y) * 4; }
  };

  const Entry& Get(SDL_Renderer* sdl, const Quad& quad, float pixelsPerUnit) {
    const bool turned = quad.pose.degrees != 0;
    const auto [place, isNew] =
        entries_.try_emplace({quad.artwork->key, quad.size.x, quad.size.y, pixelsPerUnit, turned});
    Entry& entry = place->second;
    if (isNew) {
      Bitmap bitmap = quad.artwork->Rasterize(quad.size, pixelsPerUnit);
      entry = Upload(sdl, turned ? WithRim(bitmap) : std::move(bitmap));
      bytes_ += entry.Bytes();
    }
    entry.lastUse = frame_;
    return entry;
  }

  void EndFrame() {
    while (bytes_ > kTextureBudget) {
      const auto oldest = std::ranges::min_element(entries_, {}, [](const auto& each) { return each.second.lastUse; });
      if (oldest->second.lastUse == frame_) break;
      bytes_ -= oldest->second.Bytes();
      entries_.erase(oldest);
    }
    ++frame_;
  }

 private:
  static Entry Upload(SDL_Renderer* sdl, Bitmap bitmap) {
    Entry entry{.size = Vec2(bitmap.width, bitmap.height), .offset = bitmap.offset};
    entry.opaque = std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
    if (!entry.opaque) MakeStraight(bitmap);
    entry.texture.reset(SDL_CreateTexture(sdl, entry.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, bitmap.width, bitmap.height));
    SDL_UpdateTexture(entry.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    return entry;
  }

  std::map<std::tuple<std::size_t, float, float, float, bool>, Entry> entries_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
};

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl), textures_(std::make_unique<TextureCache>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list, Vec2 canvasSize, const Rect& target) {
  centre_ = target.Centre();
  pixelsPerUnit_ = target.Size().y / canvasSize.y;
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
  SDL_RenderClear(sdl_);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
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
    SDL_SetRenderDrawColor(sdl_, ToByte(red), ToByte(green), ToByte(blue), ToByte(alpha));
    SDL_RenderFillRect(sdl_, &area);
    return;
  }

  const float detail = DetailFor(quad);
  const float density = pixelsPerUnit_ * detail;
  const TextureCache::Entry& entry = textures_->Get(sdl_, quad, density);
  SDL_Texture* texture = entry.texture.get();
  SDL_SetTextureColorMod(texture, ToByte(red), ToByte(green), ToByte(blue));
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

}  // namespace vx
