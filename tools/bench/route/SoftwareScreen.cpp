/*
 * Draws the stage into an SDL surface in memory, and skips the drawing when the new draw list
 * equals the last one drawn.
 */
#include "route/SoftwareScreen.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/Owned.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Stage.h"

namespace vx {

// Each member is built from the one before it, so their order must stay.
struct SoftwareScreen::Parts {
  explicit Parts(ScreenSize pixels)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, SDL_PIXELFORMAT_RGB888)) {
    // One check covers both steps, since SDL makes no renderer for a null surface.
    if (!sdl) throw std::runtime_error(std::string("Cannot draw in memory: ") + SDL_GetError());
  }

  Owned<SDL_Surface, SDL_FreeSurface> surface;
  Owned<SDL_Renderer, SDL_DestroyRenderer> sdl{SDL_CreateSoftwareRenderer(surface.get())};
  Renderer renderer{sdl.get()};
};

SoftwareScreen::SoftwareScreen(ScreenSize pixels) : parts_(std::make_unique<Parts>(pixels)) {}

SoftwareScreen::~SoftwareScreen() = default;

bool SoftwareScreen::Show(Stage& stage) {
  const Vec2 canvasSize = stage.viewport.CanvasSize();
  Painter::List(stage.root(), canvasSize, next_);
  // The exchange stands first so that the first call draws even if its list equals the still
  // untouched shown_.
  if (!std::exchange(empty_, false) && next_ == shown_) return false;
  std::swap(shown_, next_);
  const SDL_Surface& surface = *parts_->surface;
  parts_->renderer.Draw(shown_, canvasSize, {{}, Vec2(surface.w, surface.h)});
  return true;
}

}  // namespace vx
