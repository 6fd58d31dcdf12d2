/*
 * Gathers the times of a run's frames and prints what they add up to. Adding a frame updates a
 * running count and sum, and stores the frame itself only if the log keeps frames. The report is
 * then either a single line from those sums or full tables worked out from the stored frames.
 * Times are held in seconds and become milliseconds only in print, and 60 frames count as one
 * second of play.
 */
#include "route/FrameLog.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <numeric>

namespace vx {
namespace {

constexpr int kWorstShown = 12;
constexpr double kMilli = 1000;

/// The value below which `share` of the sorted values lie.
double Percentile(const std::vector<double>& sorted, double share) {
  if (sorted.empty()) return 0;
  // The index is rounded down: of 500 values, a share of 0.999 gives 499.5, so index 499, the
  // largest. The cap keeps a share of 1 inside the list.
  return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(share * static_cast<double>(sorted.size())))];
}

double Mean(const std::vector<double>& values) {
  return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Sorts its own copy, which the percentiles and the maximum rely on; the caller's list keeps its
// order.
void Line(std::FILE* out, const char* what, std::vector<double> values) {
  std::ranges::sort(values);
  fmt::print(out, "{:<22} mean {:7.3f}  median {:7.3f}  99% {:7.3f}  99.9% {:7.3f}  max {:7.2f} ms\n", what,
             Mean(values) * kMilli, Percentile(values, 0.5) * kMilli, Percentile(values, 0.99) * kMilli,
             Percentile(values, 0.999) * kMilli, (values.empty() ? 0 : values.back()) * kMilli);
}

}  // namespace

void FrameLog::Add(FrameTimes frame) {
  ++count_;
  logicTotal_ += frame.logic;
  if (keepsFrames_) frames_.push_back(std::move(frame));
}

void FrameLog::Report(std::FILE* out) const {
  // With no frames the divisor is 1, so the mean is 0. The floor of 1e-9 below likewise keeps the
  // speed finite. A mean of 0.5 ms gives 1/60 / 0.0005, about 33 times real time.
  const double meanLogic = logicTotal_ / static_cast<double>(std::max<std::size_t>(1, count_));
  if (!keepsFrames_) {
    fmt::print(out, "{} frames, {:.0f} s of play; logic {:.3f} ms a frame, {:.0f} times faster than real time\n",
               count_, static_cast<double>(count_) / 60, meanLogic * kMilli, 1.0 / 60 / std::max(1e-9, meanLogic));
    return;
  }
  std::vector<double> logic;
  std::vector<double> drawing;
  std::vector<double> drawingWall;
  std::vector<double> totals;
  std::vector<double> wallTotals;
  for (const FrameTimes& frame : frames_) {
    logic.push_back(frame.logic);
    // Frames that were not drawn stay out of the drawing figures, which they would pull down, but
    // still count in the totals.
    if (frame.drawn) {
      drawing.push_back(frame.drawing);
      drawingWall.push_back(frame.drawingWall);
    }
    totals.push_back(frame.Total());
    wallTotals.push_back(frame.WallTotal());
  }
  const double gameSeconds = static_cast<double>(frames_.size()) / 60;
  fmt::print(out, "{} frames, {:.0f} s of play, {} drawn\n", frames_.size(), gameSeconds, drawing.size());
  Line(out, "logic", logic);
  Line(out, "drawing (drawn ones)", drawing);
  Line(out, "frame", totals);
  Line(out, "drawing, wall clock", drawingWall);  // of the drawn ones too
  Line(out, "frame, wall clock", wallTotals);
  for (const auto& [clock, times] : {std::pair{"", &totals}, std::pair{" by the wall clock", &wallTotals}}) {
    // A frame of exactly the limit is not over it.
    const auto over = [&](double limit) { return std::ranges::count_if(*times, [&](double t) { return t > limit; }); };
    fmt::print(
        out, "frames over {:.0f} ms{}: {} ({:.2f}%), over {:.0f} ms: {}\n", kBudget * kMilli, clock, over(kBudget),
        100.0 * static_cast<double>(over(kBudget)) / static_cast<double>(std::max<std::size_t>(1, times->size())),
        kLongest * kMilli, over(kLongest));
  }
  fmt::print(out, "logic alone plays {:.0f} times faster than real time\n", 1.0 / 60 / std::max(1e-9, meanLogic));
  fmt::print(out, "taps: {} changed the picture in the frame that took them, {} in the frame after, {} later\n",
             tapsAtOnce_, tapsNext_, tapsLater_);

  std::map<std::string, std::vector<double>> byPlace;
  for (const FrameTimes& frame : frames_) byPlace[frame.where].push_back(frame.Total());
  fmt::print(out, "\n{:<40} {:>7} {:>9} {:>9} {:>9}\n", "where", "frames", "mean ms", "99% ms", "max ms");
  // A place is in the map only if it has a frame, so its last time exists.
  for (auto& [where, times] : byPlace) {
    std::ranges::sort(times);
    fmt::print(out, "{:<40} {:>7} {:>9.3f} {:>9.3f} {:>9.2f}\n", where, times.size(), Mean(times) * kMilli,
               Percentile(times, 0.99) * kMilli, times.back() * kMilli);
  }

  // Sorting indices instead of frames leaves the log unchanged and keeps each frame's number for
  // printing.
  std::vector<std::size_t> order(frames_.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, [&](std::size_t a, std::size_t b) { return frames_[a].Total() > frames_[b].Total(); });
  fmt::print(out, "\nthe worst frames:\n");
  for (std::size_t i = 0; i < std::min<std::size_t>(kWorstShown, order.size()); ++i) {
    const FrameTimes& frame = frames_[order[i]];
    fmt::print(out, "  frame {:6}  logic {:7.2f}  drawing {:7.2f} ms ({:7.2f} ms by the wall clock)  {}\n", order[i],
               frame.logic * kMilli, frame.drawing * kMilli, frame.drawingWall * kMilli, frame.where);
  }
}

}  // namespace vx
