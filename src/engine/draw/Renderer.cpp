/*
 * Turns a draw list into pixels on the output, redrawing only the boxes that changed. Draw first
 * sets the scale and centre that the geometry helpers read, then takes the SDL or the Cairo path.
 * Both prefetch textures, record a footprint for each quad and let FindDamage compare these with
 * the last frame's. The SDL path then redraws the quads that meet a damaged box, while the Cairo
 * path composes layers into a locked texture and copies the boxes over. Place decides for both
 * where a picture's pixels land. Entries of the texture cache are used only until the frame ends,
 * when the cache may drop them.
 */
#include "engine/draw/Renderer.h"

#include <SDL.h>
#include <cairo.h>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/Owned.h"
#include "engine/draw/TextureCache.h"

namespace vx {
namespace {

SDL_Rect ToSdl(const Composer::Box& box) { return {box.x, box.y, box.width, box.height}; }
Composer::Box ToBox(const SDL_Rect& rect) { return {rect.x, rect.y, rect.w, rect.h}; }

// Rounds the edges rather than the size, so that areas sharing an edge neither overlap nor leave a
// gap: one from 0.4 to 10.6 covers pixels 0 to 10, and its neighbour from 10.6 starts at 11.
SDL_Rect WholePixels(const Rect& area) {
  const glm::ivec2 min = glm::floor(area.min + 0.5f);
  const glm::ivec2 max = glm::floor(area.max + 0.5f);
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

/// From the shown part `source` of a texture, from its top left, to the output: about the centres, stretched,
/// mirrored and turned clockwise by `degrees`, as SDL draws it.
cairo_matrix_t ToOutput(const SDL_Rect& source, const SDL_Rect& area, double degrees, int flip) {
  cairo_matrix_t matrix;
  // Cairo applies the step added last first, so this reads from the bottom up. With a 10 x 20
  // source shown at 20 x 40 from (100, 50), the point (0, 0) moves to (-5, -10), scales to (-10,
  // -20) and lands on (100, 50).
  cairo_matrix_init_translate(&matrix, area.x + area.w / 2.0, area.y + area.h / 2.0);
  if (degrees != 0) cairo_matrix_rotate(&matrix, glm::radians(degrees));
  // Divides by the source's size, so callers must turn empty sources away first.
  cairo_matrix_scale(&matrix, (flip & SDL_FLIP_HORIZONTAL ? -1.0 : 1.0) * area.w / source.w,
                     (flip & SDL_FLIP_VERTICAL ? -1.0 : 1.0) * area.h / source.h);
  cairo_matrix_translate(&matrix, -source.w / 2.0, -source.h / 2.0);
  return matrix;
}

// A renderer that gives no information counts as one with a GPU.
bool DrawsInSoftware(SDL_Renderer* sdl) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

/// Which pixels of a texture go where on the output.
struct Renderer::Placement {
  const TextureCache::Entry* entry = nullptr;
  SDL_Rect source{};  ///< of the texture
  SDL_Rect area{};    ///< of the output, before it turns about its centre
  int flip = SDL_FLIP_NONE;
  float degrees = 0;  ///< clockwise on the output
};

/// The output's pixels, which Cairo draws into and SDL shows.
struct Renderer::Frame {
  Owned<SDL_Texture, SDL_DestroyTexture> texture;
  glm::ivec2 size{};
};

/// The frame on the GPU, which SDL draws into and copies to the screen.
struct Renderer::Canvas {
  Owned<SDL_Texture, SDL_DestroyTexture> texture;
  glm::ivec2 size{};
};

// Members are initialised in the header's order, where software_ stands before textures_ and
// composer_, which both depend on it.
Renderer::Renderer(SDL_Renderer* sdl, Shown shown)
    : sdl_(sdl),
      software_(DrawsInSoftware(sdl)),
      shown_(shown),
      textures_(std::make_unique<TextureCache>(sdl, software_)),
      composer_(software_ ? std::make_unique<Composer>() : nullptr) {}

// Defined here, where the types behind the unique pointers are complete.
Renderer::~Renderer() = default;

std::span<const Damage::Box> Renderer::Draw(const DrawList& list, Vec2 canvasSize, const Rect& target) {
  centre_ = target.Centre();
  // The height alone sets the scale: a canvas 1080 units high in a target of 540 pixels gives 0.5
  // pixels per unit.
  pixelsPerUnit_ = target.Size().y / canvasSize.y;
  // Moved or resized, the canvas lands on other pixels, and those beside it must turn black.
  if (target != target_) whole_ = true;
  target_ = target;
  if (software_) {
    DrawWithCairo(list);
  } else {
    DrawWithSdl(list);
  }
  // Must come after the drawing, since it may drop entries whose pixels the layers point into.
  textures_->EndFrame();
  return damage_;
}

void Renderer::FindDamage(glm::ivec2 output) {
  const Damage::Box screen{0, 0, output.x, output.y};
  // The exchange clears the request, so that it holds for one frame only.
  if (std::exchange(whole_, false)) {
    damage_ = {screen};
  } else {
    damage_ = Damage::Between(drawn_, next_, screen);
  }
  // From here on drawn_ describes the current frame, and next_ holds the old footprints until the
  // next draw clears them.
  std::swap(drawn_, next_);
}

void Renderer::Warm(const DrawList& waiting, Vec2 canvasSize, const Rect& target) {
  // The scale is worked out just as in Draw, because the cache's keys contain it: a picture warmed
  // at another scale would not be found.
  textures_->Warm(waiting, target.Size().y / canvasSize.y);
}

void Renderer::DrawWithSdl(const DrawList& list) {
  glm::ivec2 output{};
  SDL_GetRendererOutputSize(sdl_, &output.x, &output.y);
  // The frame is kept on the screen itself where that holds it, else in a texture where SDL can draw into one.
  const bool onScreen = shown_ == Shown::Kept;
  // Made even when the screen keeps the frame, as it also remembers the output's size.
  if (!canvas_ || canvas_->size != output) {
    canvas_ = std::make_unique<Canvas>(Canvas{{}, output});
    if (!onScreen && SDL_RenderTargetSupported(sdl_)) {
      canvas_->texture.reset(
          SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, output.x, output.y));
      SDL_SetTextureBlendMode(canvas_->texture.get(), SDL_BLENDMODE_NONE);
    }
    // A new canvas holds nothing of the last frame to build on.
    whole_ = true;
  }
  // Before the footprints, which fetch the textures through Place and would otherwise rasterise
  // them one by one.
  textures_->Prefetch(list, pixelsPerUnit_);
  next_.clear();
  for (const Quad& quad : list) next_.push_back(FootprintOf(quad));
  // With the frame kept nowhere, each is drawn whole.
  const bool inTexture = canvas_->texture != nullptr;
  if (!onScreen && !inTexture) whole_ = true;
  FindDamage(output);
  if (damage_.empty()) return;

  if (inTexture) SDL_SetRenderTarget(sdl_, canvas_->texture.get());
  for (const Damage::Box& box : damage_) {
    const SDL_Rect area = ToSdl(box);
    SDL_RenderSetClipRect(sdl_, &area);
    // The box is painted black without blending, since the quads blend with what is beneath them
    // and would otherwise mix with the last frame.
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderFillRect(sdl_, &area);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    for (std::size_t i = 0; i < list.size(); ++i) {
      // FindDamage has swapped the footprints, so drawn_[i] belongs to list[i].
      if (drawn_[i].pixels.Intersection(box).IsEmpty()) continue;
      // Held to the box, because outside it the kept pixels may already show this quad, and a
      // half-clear one blended twice would come out denser.
      const SDL_Rect clip = ToSdl(ToBox(ClipOf(list[i])).Intersection(box));
      SDL_RenderSetClipRect(sdl_, &clip);
      Draw(list[i]);
    }
  }
  if (inTexture) {
    SDL_SetRenderTarget(sdl_, nullptr);
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_RenderCopy(sdl_, canvas_->texture.get(), nullptr, nullptr);
  }
  SDL_RenderFlush(sdl_);
}

void Renderer::DrawWithCairo(const DrawList& list) {
  glm::ivec2 output{};
  SDL_GetRendererOutputSize(sdl_, &output.x, &output.y);
  if (!frame_ || frame_->size != output) {
    frame_ = std::make_unique<Frame>(
        Frame{Owned<SDL_Texture, SDL_DestroyTexture>(
                  SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, output.x, output.y)),
              output});
    SDL_SetTextureBlendMode(frame_->texture.get(), SDL_BLENDMODE_NONE);
    whole_ = true;
  }
  void* pixels = nullptr;
  int pitch = 0;
  // The texture stays locked until Compose has written through `pixels`.
  if (!frame_->texture || SDL_LockTexture(frame_->texture.get(), nullptr, &pixels, &pitch) != 0) return;

  textures_->Prefetch(list, pixelsPerUnit_);
  layers_.clear();
  next_.clear();
  for (const Quad& quad : list) {
    // Added even for a quad that yields no layer, so that next_ follows the list. The reference
    // must not outlive this round, as the next emplace_back may move the vector's contents.
    Damage::Footprint& footprint = next_.emplace_back(Damage::Footprint{.quad = quad});
    if (const std::optional<Composer::Layer> layer = Prepare(quad, footprint)) layers_.push_back(*layer);
  }
  FindDamage(output);
  // Composes the damaged boxes only, relying on the texture to keep its other pixels from one lock
  // to the next.
  composer_->Compose(layers_, damage_, static_cast<unsigned char*>(pixels), output.x, output.y, pitch);
  SDL_UnlockTexture(frame_->texture.get());
  SDL_RenderSetClipRect(sdl_, nullptr);
  for (const Damage::Box& box : damage_) {
    const SDL_Rect area = ToSdl(box);
    SDL_RenderCopy(sdl_, frame_->texture.get(), &area, &area);
  }
  SDL_RenderFlush(sdl_);
}

SDL_Rect Renderer::ClipOf(const Quad& quad) const {
  // The canvas's y runs up and the output's down, so the clip's top left is its smallest x and
  // largest y. Around a centre at (400, 300), at one pixel per unit, a clip from (-100, -50) to
  // (100, 50) starts at (300, 250) and measures 200 x 100.
  return WholePixels({ToPixels({quad.clip.min.x, quad.clip.max.y}), ToPixels({quad.clip.max.x, quad.clip.min.y})});
}

SDL_Rect Renderer::RectangleOf(const Quad& quad) const {
  const float shown = quad.crop.to - quad.crop.from;
  // How far the shown part's centre lies from the whole's, as a share of the width. A crop from
  // 0.5 to 1 gives 0.25: 50 units to the right for a quad 200 wide.
  const float shift = (quad.crop.from + quad.crop.to - 1) / 2;
  const Vec2 centre = ToPixels(quad.pose.ToCanvas({shift * quad.size.x, 0}));
  return WholePixels(Rect::Around(centre, quad.size * Vec2{shown, 1} * glm::abs(quad.pose.scale) * pixelsPerUnit_));
}

Damage::Footprint Renderer::FootprintOf(const Quad& quad) {
  const Composer::Box clip = ToBox(ClipOf(quad));
  if (!quad.artwork) return {.quad = quad, .pixels = clip.Intersection(ToBox(RectangleOf(quad)))};
  const Placement place = Place(quad);
  // Draw and Prepare skip the quad on the same test, so it covers no pixels here either.
  if (SDL_RectEmpty(&place.source) || SDL_RectEmpty(&place.area)) return {.quad = quad};
  // The upright box around the area as it turns about its centre, and a pixel beyond, where filtering may reach.
  const SDL_Rect& area = place.area;
  const Vec2 centre(area.x + area.w / 2.0f, area.y + area.h / 2.0f);
  const float radians = glm::radians(place.degrees);
  // Half the box's sides: an area of 100 x 20 turned by 90 degrees gives about (10, 50).
  const Vec2 half = Vec2(std::abs(std::cos(radians)) * area.w + std::abs(std::sin(radians)) * area.h,
                         std::abs(std::sin(radians)) * area.w + std::abs(std::cos(radians)) * area.h) /
                    2.0f;
  const glm::ivec2 from = glm::floor(centre - half) - 1.0f;
  const glm::ivec2 to = glm::ceil(centre + half) + 1.0f;
  return {.quad = quad,
          .pixels = clip.Intersection({from.x, from.y, to.x - from.x, to.y - from.y}),
          .ink = place.entry->ink,
          .source = ToBox(place.source),
          .toOutput = ToOutput(place.source, place.area, place.degrees, place.flip),
          .detail = place.entry->detail};
}

Renderer::Placement Renderer::Place(const Quad& quad) const {
  const Vec2 scale = glm::abs(quad.pose.scale);
  const float shift = (quad.crop.from + quad.crop.to - 1) / 2;
  const TextureCache::Entry& entry = textures_->Get(quad, pixelsPerUnit_);
  const float detail = entry.detail;
  // Pixels of the texture per canvas unit; `detail` is the share of full size at which the entry
  // was made.
  const float density = pixelsPerUnit_ * detail;

  // On whole pixels, a picture at rest is copied one to one: crisp, and fast.
  const SDL_Rect source =
      WholePixels({{entry.size.x * quad.crop.from, 0}, {entry.size.x * quad.crop.to, entry.size.y}});
  // Dividing by the detail undoes the smaller rasterising: 100 source pixels at detail 0.5 and
  // scale 0.5 cover 100 output pixels, one to one.
  const Vec2 size = glm::round(Vec2(source.w, source.h) * scale / detail);
  // The offset and the crop's shift are in texture pixels, so the density turns them into canvas
  // units before the pose applies.
  const Vec2 centre = ToPixels(quad.pose.ToCanvas((entry.offset + Vec2{shift * entry.size.x, 0}) / density));
  // Puts the corner on a whole pixel: a side of 21 pixels centred on 50.3 starts at 40 and ends at
  // 61.
  const Vec2 corner = glm::floor(centre - size / 2.0f + 0.5f);
  return {.entry = &entry,
          .source = source,
          .area = WholePixels({corner, corner + size}),
          .flip = (quad.pose.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (quad.pose.scale.y < 0 ? SDL_FLIP_VERTICAL : 0),
          .degrees = -quad.pose.degrees};
}

void Renderer::Draw(const Quad& quad) {
  const auto [red, green, blue, alpha] = quad.color;
  if (!quad.artwork) {
    const SDL_Rect area = RectangleOf(quad);
    SDL_SetRenderDrawColor(sdl_, ToByte(red), ToByte(green), ToByte(blue), ToByte(alpha));
    SDL_RenderFillRect(sdl_, &area);
    return;
  }

  // Placed again after FootprintOf, with the same scale and centre, so the quad lands within its
  // recorded footprint.
  const Placement place = Place(quad);
  if (SDL_RectEmpty(&place.source) || SDL_RectEmpty(&place.area)) return;
  SDL_Texture* texture = place.entry->texture.get();
  // A tinted entry has the colour in its pixels already, and modulating it would apply the colour
  // twice. Alpha is not baked in, so it is set in both cases.
  if (place.entry->tinted) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
  } else {
    SDL_SetTextureColorMod(texture, ToByte(red), ToByte(green), ToByte(blue));
  }
  SDL_SetTextureAlphaMod(texture, ToByte(alpha));
  // An opaque picture at full alpha hides what is beneath it, so blending would only cost time.
  SDL_SetTextureBlendMode(texture, place.entry->opaque && alpha >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopyEx(sdl_, texture, &place.source, &place.area, place.degrees, nullptr,
                   static_cast<SDL_RendererFlip>(place.flip));
}

std::optional<Composer::Layer> Renderer::Prepare(const Quad& quad, Damage::Footprint& footprint) {
  const SDL_Rect clipped = ClipOf(quad);
  const Composer::Box clip{clipped.x, clipped.y, clipped.w, clipped.h};
  if (!quad.artwork) {
    const SDL_Rect area = RectangleOf(quad);
    footprint.pixels = clip.Intersection({area.x, area.y, area.w, area.h});
    return Composer::Layer{.region = footprint.pixels, .color = quad.color};
  }

  const Placement place = Place(quad);
  const SDL_Rect& source = place.source;
  const SDL_Rect& area = place.area;
  if (SDL_RectEmpty(&source) || SDL_RectEmpty(&area)) return std::nullopt;
  const TextureCache::Entry& entry = *place.entry;
  // A colour that is neither white nor in the entry's pixels comes from a recoloured copy, which
  // the cache keeps as long as it is drawn in each frame.
  cairo_surface_t* image =
      entry.tinted || RgbOf(quad.color) == 0xffffff ? entry.image.get() : textures_->Recoloured(quad, entry);

  const cairo_matrix_t matrix = ToOutput(source, area, place.degrees, place.flip);
  const bool turned = place.degrees != 0;

  Composer::Layer layer{.color = quad.color,
                        .format = cairo_image_surface_get_format(image),
                        .width = source.w,
                        .height = source.h,
                        .stride = cairo_image_surface_get_stride(image),
                        .toPicture = matrix};
  // The first shown pixel, at four bytes each: a source at (10, 2) with a stride of 400 starts 840
  // bytes in.
  layer.pixels = cairo_image_surface_get_data(image) + static_cast<std::ptrdiff_t>(source.y) * layer.stride +
                 static_cast<std::ptrdiff_t>(source.x) * 4;
  // Cairo looks up the picture's point for each output pixel, so the layer needs the way back,
  // while the footprint keeps `matrix`, the way out.
  cairo_matrix_invert(&layer.toPicture);
  // One to one, each output pixel falls on a single picture pixel, so the nearest is exact and
  // nothing needs mixing.
  const bool oneToOne = !turned && place.flip == SDL_FLIP_NONE && source.w == area.w && source.h == area.h;
  layer.filter = oneToOne ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR;
  // At rest its edges stay crisp; turned, they fade into the clear beyond them.
  layer.extend = turned ? CAIRO_EXTEND_NONE : CAIRO_EXTEND_PAD;

  Composer::Box box{area.x, area.y, area.w, area.h};
  if (turned) {
    // The upright box around the turned rectangle.
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};
    for (const Vec2 corner : {Vec2(0, 0), Vec2(source.w, 0), Vec2(0, source.h), Vec2(source.w, source.h)}) {
      double x = corner.x;
      double y = corner.y;
      cairo_matrix_transform_point(&matrix, &x, &y);
      min = glm::min(min, Vec2(x, y));
      max = glm::max(max, Vec2(x, y));
    }
    const glm::ivec2 from = glm::floor(min);
    const glm::ivec2 to = glm::ceil(max);
    box = {from.x, from.y, to.x - from.x, to.y - from.y};
  }
  layer.region = clip.Intersection(box);
  // Leaves the footprint with its quad alone, as nothing of it shows.
  if (layer.region.IsEmpty()) return std::nullopt;
  footprint.pixels = layer.region;
  footprint.ink = entry.ink;
  footprint.source = ToBox(source);
  footprint.toOutput = matrix;
  footprint.detail = entry.detail;
  return layer;
}

}  // namespace vx
