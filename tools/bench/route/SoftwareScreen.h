// A screen in memory that the stage is drawn on as the window draws it: in SDL's software renderer, and not at all
// when the picture equals the last one.
#pragma once

#include <memory>

#include "engine/draw/Painter.h"
#include "platform/Device.h"

namespace vx {

class Stage;

class SoftwareScreen {
 public:
  explicit SoftwareScreen(ScreenSize pixels);
  ~SoftwareScreen();

  /// True when the picture changed, and so was drawn.
  bool Show(Stage& stage);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
  DrawList shown_;
  DrawList next_;
  bool empty_ = true;
};

}  // namespace vx
