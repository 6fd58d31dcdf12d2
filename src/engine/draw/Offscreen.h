// The stage drawn in software into memory, for screenshots and measurements without a display.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Device.h"

namespace vx {

class Stage;

class Offscreen {
 public:
  explicit Offscreen(ScreenSize size);
  ~Offscreen();

  void Draw(Stage& stage);
  /// Draws the stage as the window does: not at all when it looks as it did at the last draw. True when it drew.
  bool DrawChanged(Stage& stage);
  /// 0xRRGGBB, from the top left.
  std::uint32_t PixelAt(int x, int y) const;
  /// Throws when the file cannot be written.
  void SavePng(const std::string& path) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace vx
