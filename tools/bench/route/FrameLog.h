// The times of a run's frames, and what they add up to: means, shares and the worst frames, each with the place in
// the game where it happened.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace vx {

/// Processor seconds of the game's thread, which other jobs on the machine do not lengthen, and the seconds by the
/// wall clock of the drawing, which other threads share.
struct FrameTimes {
  double logic = 0;        ///< in the game's step
  double drawing = 0;      ///< listing and drawing the picture
  double drawingWall = 0;  ///< the same by the wall clock
  bool drawn = false;      ///< the picture changed
  std::string where;       ///< scene and popup

  double Total() const { return logic + drawing; }
  double WallTotal() const { return logic + drawingWall; }
};

class FrameLog {
 public:
  /// The frame budget of the software renderer, and the longest frame allowed at all.
  static constexpr double kBudget = 0.008;
  static constexpr double kLongest = 0.050;

  /// Without the frames, only the means are known, and the log holds no more memory as the run goes on.
  explicit FrameLog(bool keepsFrames) : keepsFrames_(keepsFrames) {}

  void Add(FrameTimes frame);
  /// A tap's first frame, and whether it changed the picture then or only in the frame after.
  void AddTap(bool shownAtOnce, bool shownNext) { ++(shownAtOnce ? tapsAtOnce_ : shownNext ? tapsNext_ : tapsLater_); }

  void Report(std::FILE* out) const;

 private:
  bool keepsFrames_;
  std::vector<FrameTimes> frames_;
  std::size_t count_ = 0;
  double logicTotal_ = 0;
  int tapsAtOnce_ = 0;
  int tapsNext_ = 0;
  int tapsLater_ = 0;
};

}  // namespace vx
