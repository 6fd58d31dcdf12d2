// Draws a frame's list through SDL, keeping each artwork as a texture of the size it has on the display.
#pragma once

#include <memory>

#include "engine/draw/Painter.h"

struct SDL_Rect;
struct SDL_Renderer;

namespace vx {

class Renderer {
 public:
  /// `sdl` must outlive this renderer.
  explicit Renderer(SDL_Renderer* sdl);
  ~Renderer();

  /// The canvas fills `target`, given in pixels from the top left of the output; the rest is black.
  void Draw(const DrawList& list, Vec2 canvasSize, const Rect& target);

 private:
  class TextureCache;

  void Draw(const Quad& quad);
  /// False when it cannot, and the rectangle is to be filled instead.
  bool DrawShade(const SDL_Rect& area, Color color);
  Vec2 ToPixels(Vec2 onCanvas) const { return centre_ + onCanvas * Vec2{pixelsPerUnit_, -pixelsPerUnit_}; }

  SDL_Renderer* sdl_;
  const bool software_;
  std::unique_ptr<TextureCache> textures_;

  Vec2 centre_{};
  float pixelsPerUnit_ = 1;
};

}  // namespace vx
