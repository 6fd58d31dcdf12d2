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
  explicit Parts(ScreenSize size)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888)) {
    if (!sdl) throw std::runtime_error(std::string("Cannot draw in memory: ") + SDL_GetError());
  }

  Owned<SDL_Surface, SDL_FreeSurface> surface;
  Owned<SDL_Renderer, SDL_DestroyRenderer> sdl{SDL_CreateSoftwareRenderer(surface.get())};
  Renderer renderer{sdl.get()};
  DrawList list;  ///< what was drawn last
  DrawList next;
  DrawList waiting;
  bool isDrawn = false;

  Rect Whole() const { return {{}, Vec2(surface->w, surface->h)}; }
  void Paint(Vec2 canvasSize) {
    renderer.Draw(list, canvasSize, Whole());
    isDrawn = true;
  }
};

Offscreen::Offscreen(ScreenSize size) : parts_(std::make_unique<Parts>(size)) {}

Offscreen::~Offscreen() = default;

void Offscreen::Draw(Stage& stage) {
  const Vec2 canvasSize = stage.viewport.CanvasSize();
  Painter::List(stage.root(), canvasSize, parts_->list, &parts_->waiting);
  parts_->renderer.Warm(parts_->waiting, canvasSize, parts_->Whole());
  parts_->Paint(canvasSize);
}

bool Offscreen::DrawChanged(Stage& stage) {
  const Vec2 canvasSize = stage.viewport.CanvasSize();
  Painter::List(stage.root(), canvasSize, parts_->next, &parts_->waiting);
  parts_->renderer.Warm(parts_->waiting, canvasSize, parts_->Whole());
  if (parts_->isDrawn && parts_->next == parts_->list) return false;
  std::swap(parts_->list, parts_->next);
  parts_->Paint(canvasSize);
  return true;
}

std::uint32_t Offscreen::PixelAt(int x, int y) const {
  const SDL_Surface& surface = *parts_->surface;
  return static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x] & 0xffffff;
}

void Offscreen::SavePng(const std::string& path) const {
  const SDL_Surface& surface = *parts_->surface;
  const Owned<cairo_surface_t, cairo_surface_destroy> image(cairo_image_surface_create_for_data(
      static_cast<unsigned char*>(surface.pixels), CAIRO_FORMAT_RGB24, surface.w, surface.h, surface.pitch));
  if (cairo_surface_write_to_png(image.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("Cannot write " + path);
  }
}

}  // namespace vx
