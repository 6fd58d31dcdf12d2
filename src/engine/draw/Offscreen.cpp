/*
 * Draws a stage into a surface in memory, whose pixels can then be compared, read or saved. Draw
 * and DrawChanged both turn the stage into a list and have Paint render it, but DrawChanged first
 * compares the new list with the last and skips painting when they match. Parts keeps the surface,
 * the renderer and the lists from one call to the next.
 */
#include "engine/draw/Offscreen.h"

#include <SDL.h>
#include <cairo.h>

#include <stdexcept>
#include <utility>

#include "engine/Owned.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Stage.h"

namespace vx {

struct Offscreen::Parts {
  Parts(ScreenSize size, Repaint repaint)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888)),
        repaint(repaint),
        area{{}, Vec2(size.width, size.height)} {
    if (!sdl) throw std::runtime_error(std::string("Cannot draw in memory: ") + SDL_GetError());
  }

  // The surface, `sdl` and `renderer` are each made from the one before, so their order must hold:
  // members are built from top to bottom and destroyed in reverse, which frees the surface last.
  Owned<SDL_Surface, SDL_FreeSurface> surface;
  Owned<SDL_Renderer, SDL_DestroyRenderer> sdl{SDL_CreateSoftwareRenderer(surface.get())};
  Renderer renderer{sdl.get()};
  const Repaint repaint;
  Rect area;      ///< of the screen, where the canvas goes
  DrawList list;  ///< what was drawn last
  DrawList next;
  DrawList waiting;
  // While false, DrawChanged paints even a list equal to the last one.
  bool isDrawn = false;
  long repainted = 0;

  void Paint(Vec2 canvasSize) {
    if (repaint == Repaint::Whole) renderer.Invalidate();
    repainted = 0;
    for (const Damage::Box& box : renderer.Draw(list, canvasSize, area)) {
      // Adds up the areas of the boxes drawn: 10 by 4 and 5 by 2 make 50 pixels.
      repainted += static_cast<long>(box.width) * box.height;
    }
    isDrawn = true;
  }
};

Offscreen::Offscreen(ScreenSize size, Repaint repaint) : parts_(std::make_unique<Parts>(size, repaint)) {}

Offscreen::~Offscreen() = default;

void Offscreen::Draw(Stage& stage) {
  const Vec2 canvasSize = stage.viewport.CanvasSize();
  Painter::List(stage.root(), canvasSize, parts_->list, &parts_->waiting);
  parts_->renderer.Warm(parts_->waiting, canvasSize, parts_->area);
  parts_->Paint(canvasSize);
}

bool Offscreen::DrawChanged(Stage& stage) {
  const Vec2 canvasSize = stage.viewport.CanvasSize();
  Painter::List(stage.root(), canvasSize, parts_->next, &parts_->waiting);
  parts_->renderer.Warm(parts_->waiting, canvasSize, parts_->area);
  if (parts_->isDrawn && parts_->next == parts_->list) {
    parts_->repainted = 0;
    return false;
  }
  // The list about to be painted becomes the one that the next call compares with.
  std::swap(parts_->list, parts_->next);
  parts_->Paint(canvasSize);
  return true;
}

long Offscreen::Repainted() const { return parts_->repainted; }

void Offscreen::Fit(Rect pixels) {
  parts_->area = pixels;
  // The same list lands elsewhere, so it is drawn again.
  parts_->isDrawn = false;
}

bool Offscreen::LooksLike(const Offscreen& other) const {
  const SDL_Surface& one = *parts_->surface;
  const SDL_Surface& another = *other.parts_->surface;
  if (one.w != another.w || one.h != another.h) return false;
  for (int y = 0; y < one.h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(one.pixels) + y * one.pitch);
    const auto* otherRow =
        reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(another.pixels) + y * another.pitch);
    // The top byte of each pixel is unused, and Cairo need not clear it.
    for (int x = 0; x < one.w; ++x) {
      if ((row[x] ^ otherRow[x]) & 0xffffff) return false;
    }
  }
  return true;
}

std::uint32_t Offscreen::PixelAt(int x, int y) const {
  const SDL_Surface& surface = *parts_->surface;
  // The pitch is in bytes and a pixel takes 4: with a pitch of 400, x 3 in row 2 is entry 203.
  // Both x and y must lie within the surface.
  return static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x] & 0xffffff;
}

void Offscreen::SavePng(const std::string& path) const {
  const SDL_Surface& surface = *parts_->surface;
  // Cairo works on the surface's own pixels here, not a copy, so the surface must outlive `image`.
  // RGB24 also takes 32 bits a pixel and ignores the top byte.
  const Owned<cairo_surface_t, cairo_surface_destroy> image(cairo_image_surface_create_for_data(
      static_cast<unsigned char*>(surface.pixels), CAIRO_FORMAT_RGB24, surface.w, surface.h, surface.pitch));
  if (cairo_surface_write_to_png(image.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("Cannot write " + path);
  }
}

}  // namespace vx
