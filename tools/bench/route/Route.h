// A player's way through the game, as the benchmarks play it. Every frame is timed, and drawn as the window would
// draw it in the software renderer at 540 x 960.
#pragma once

#include <optional>

#include "engine/draw/Offscreen.h"
#include "route/FrameLog.h"
#include "support/Play.h"

namespace vx {

class Route {
 public:
  static constexpr ScreenSize kDrawn{540, 960};

  /// Without drawing, the run is the driver's: the game alone.
  Route(int theme, bool drawing);

  /// Loading, home and its popups, a few riddle levels with their level-complete panel, the picture, emoji and
  /// phrase modes, the daily word game, trivia, and home again.
  void Tour();
  /// Plays the main sequence from its first level, and calls `after` with the number of each finished level.
  void Levels(int count, const std::function<void(int level)>& after);

  const FrameLog& log() const { return log_; }

 private:
  void Time(const Harness::Frame& frame);
  void Home();
  void Riddles(int count);
  void Modes();
  void Trivia();
  void DailyWordGame();
  /// From a mode's scene, by its pause panel.
  void BackHome();

  std::optional<Offscreen> screen_;
  FrameLog log_;
  std::optional<bool> lastInputShown_;  ///< while the frame after an input is awaited
  Play game_;
};

}  // namespace vx
