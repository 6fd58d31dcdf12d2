// What both wheels share: six segments, a draw by their chances, and one spin onto the drawn segment while the lamps
// blink. Segment 0 rests under the pointer, at the top, and the others follow clockwise.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vx {

class PrizeWheel : public Component {
 public:
  static constexpr int kSegments = 6;
  static constexpr float kSegmentAngle = 360.0f / kSegments;
  template <class T>
  using PerSegment = std::array<T, kSegments>;

  Ref<Object> zhuanpan;  ///< the disc that turns
  Ref<Image> dengimg;    ///< the ring of lamps (deng)
  std::array<Sprite, 2> dengs;
  PerSegment<Ref<Label>> text;
  Curve curve;                        ///< the ease of the spin
  std::vector<Ref<Object>> controls;  ///< hidden once the spin begins

  /// Draws a segment.
  int GetRandom() const;
  /// Spins (choujiang: to draw a prize), unless it has spun already.
  virtual void ChouJiang();
  /// For debugging: logs how often each segment comes up in many draws.
  void LogDraws() const;

 protected:
  explicit PrizeWheel(const PerSegment<float>& chances) : chances_(chances) {}

  virtual void OnStopped(int segment) = 0;

  bool doing = false;    ///< it is turning
  bool chouing = false;  ///< its one spin is used up

 private:
  Routine Spin(int segment);
  Routine Blink();

  PerSegment<float> chances_;
};

}  // namespace vx
