// The stage drawn in software into memory, for screenshots and measurements without a display.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Geometry.h"
#include "platform/Device.h"

namespace vx {

class Stage;

class Offscreen {
 public:
  enum class Repaint {
    Changed,  ///< only what changed since the last frame, as the window does
    Whole,    ///< every frame whole, to compare with
  };

  explicit Offscreen(ScreenSize size, Repaint repaint = Repaint::Changed);
  ~Offscreen();

  void Draw(Stage& stage);
  /// Draws the stage as the window does: not at all when it looks as it did at the last draw. True when it drew.
  bool DrawChanged(Stage& stage);
  /// How many pixels the last draw painted again.
  long Repainted() const;
  /// Draws the canvas into so many pixels from the top left from now on, as a resized window does; the rest is black.
  void Fit(Rect pixels);
  /// 0xRRGGBB, from the top left.
  std::uint32_t PixelAt(int x, int y) const;
  /// Whether the two screens are of one size, and each pixel the same colour.
  bool LooksLike(const Offscreen& other) const;
  /// Throws when the file cannot be written.
  void SavePng(const std::string& path) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace vx
