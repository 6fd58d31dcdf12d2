// The desktop window that stands in for the phone's screen: the mouse is the finger and Escape the back key.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/Painter.h"
#include "platform/Device.h"

union SDL_Event;
struct SDL_Rect;

namespace vx {

class Resources;
class Stage;

class Window {
 public:
  /// Throws StartError when there is no display.
  Window(const std::string& title, ScreenSize screen);
  ~Window();

  /// Runs the stage until it quits or the window is closed. `afterFirstFrame` runs once that frame is on the screen.
  /// Throws StartError when no renderer can be made for the window.
  void Run(Stage& stage, const std::function<void()>& afterFirstFrame = {});

 private:
  struct Video;

  void Handle(const SDL_Event& event, Stage& stage);
  /// Draws the frame, unless it looks like the last one.
  void Present(Stage& stage);
  /// Made once the first frame is known, to draw it.
  void OpenRenderer(Resources& resources, const DrawList& first, Vec2 canvasSize);
  /// The largest area of the screen's shape in the middle of an area of that size.
  Rect Fitted(Vec2 available) const;
  Vec2 ToScreen(int windowX, int windowY) const;

  Vec2 screen_;
  std::unique_ptr<Video> video_;
  DrawList shown_;
  DrawList next_;
  DrawList waiting_;  ///< pictures out of sight, made ready meanwhile
  /// The pictures of the first frame, begun while the renderer is made.
  std::vector<std::shared_ptr<const void>> prepared_;
  std::vector<SDL_Rect> rects_;  ///< what changed in the last frame, to show
  bool stale_ = true;
};

}  // namespace vx
