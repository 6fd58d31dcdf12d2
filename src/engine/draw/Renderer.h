// Draws a frame's list, keeping each artwork as a texture of the size it has on the display. With a GPU, SDL draws
// each picture; in SDL's software renderer, Cairo composes the frame, which turns, scales and fades pictures several
// times as fast, and SDL only shows it. Either way the frame is kept, and only what changed since the last one is
// drawn again.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/draw/Composer.h"
#include "engine/draw/Damage.h"
#include "engine/draw/Painter.h"

struct SDL_Rect;
struct SDL_Renderer;

namespace vx {

class TextureCache;

class Renderer {
 public:
  /// `sdl` must outlive this renderer.
  /// What the screen holds after a frame is shown, with a GPU.
  enum class Shown {
    Lost,  ///< nothing to count on, as where buffers are flipped: each frame is copied to it whole
    Kept,  ///< the frame, as with OpenGL drawn by the processor, which copies its one back buffer to the window:
           ///< only what changed is drawn again there, and no copy of the whole frame is made
  };

  explicit Renderer(SDL_Renderer* sdl, Shown shown = Shown::Lost);
  ~Renderer();

  /// The canvas fills `target`, given in pixels from the top left of the output; the rest is black. Gives the boxes of
  /// the output that changed, which are all that need showing; none when it looks as it did.
  std::span<const Damage::Box> Draw(const DrawList& list, Vec2 canvasSize, const Rect& target);
  /// The output's pixels were lost, as when a window is uncovered: the next frame is drawn whole.
  void Invalidate() { whole_ = true; }
  /// Whether Cairo composes the frames, in SDL's software renderer.
  bool IsSoftware() const { return software_; }
  /// Gets ready, meanwhile, the pictures that wait out of sight, so that no frame waits for them when they come in.
  void Warm(const DrawList& waiting, Vec2 canvasSize, const Rect& target);

 private:
  struct Placement;

  void DrawWithSdl(const DrawList& list);
  void DrawWithCairo(const DrawList& list);
  /// The output's whole pixels that the quad may change.
  SDL_Rect ClipOf(const Quad& quad) const;
  /// Those that a plain rectangle covers.
  SDL_Rect RectangleOf(const Quad& quad) const;
  /// Those that SDL may change as it draws the quad.
  Damage::Footprint FootprintOf(const Quad& quad);
  /// Finds what changed since the last frame, whose quads' footprints are in `drawn_`, and keeps those of `next_`.
  void FindDamage(glm::ivec2 output);
  Placement Place(const Quad& quad) const;
  void Draw(const Quad& quad);
  /// What Cairo is to paint of a quad; nothing when none of it shows.
  std::optional<Composer::Layer> Prepare(const Quad& quad, Damage::Footprint& footprint);
  Vec2 ToPixels(Vec2 onCanvas) const { return centre_ + onCanvas * Vec2{pixelsPerUnit_, -pixelsPerUnit_}; }

  SDL_Renderer* sdl_;
  const bool software_;
  const Shown shown_;
  std::unique_ptr<TextureCache> textures_;
  std::vector<Damage::Footprint> drawn_;  ///< what the kept frame shows
  std::vector<Damage::Footprint> next_;
  std::vector<Damage::Box> damage_;
  bool whole_ = true;
  Rect target_{};
  // With a GPU:
  struct Canvas;
  std::unique_ptr<Canvas> canvas_;  ///< the frame, kept on the GPU between frames, unless the screen keeps it
  // In software:
  std::unique_ptr<Composer> composer_;
  struct Frame;
  std::unique_ptr<Frame> frame_;  ///< the output's pixels, which Cairo composes and SDL shows
  std::vector<Composer::Layer> layers_;

  Vec2 centre_{};
  float pixelsPerUnit_ = 1;
};

}  // namespace vx
