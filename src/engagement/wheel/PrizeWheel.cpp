/*
 * Draws the segment first and then turns the disc to it, so the animation never decides the prize.
 * Spin and Blink run side by side without waiting for each other, and OnStopped hands the result
 * to the derived wheel.
 */
#include "engagement/wheel/PrizeWheel.h"

#include <cmath>

#include "engagement/PercentDraw.h"
#include "platform/Log.h"

namespace vx {
namespace {

constexpr float kTurns = 12;
constexpr float kSpinTime = 8.5f;
constexpr int kDebugDraws = 10000;

/// How long the lamps stay as they are, `elapsed` seconds into the spin: they slow down with the wheel.
float LampTime(float elapsed) {
  // Shortest from second 1 to 3, at about 0.21 seconds; by second 8 it is 6.5 * 6.5 / 40 + 0.2,
  // about 1.26.
  const float fromFastest = std::floor(elapsed) - 1.5f;
  return fromFastest * fromFastest / 40 + 0.2f;
}

}  // namespace

int PrizeWheel::GetRandom() const { return DrawByPercent(chances_); }

void PrizeWheel::ChouJiang() {
  if (doing || chouing) return;
  doing = chouing = true;
  for (const Ref<Object>& control : controls) control->SetActive(false);
  StartRoutine(&PrizeWheel::Blink);
  StartRoutine(&PrizeWheel::Spin, GetRandom());
}

Routine PrizeWheel::Spin(int segment) {
  // Segment 2 lies 120 degrees clockwise of the top, so 4320 - 120 = 4200 degrees bring it there.
  // This holds only if segment 0 starts at the top.
  const float clockwise = kTurns * 360 - kSegmentAngle * static_cast<float>(segment);
  co_await RotateTo(zhuanpan, zhuanpan->rotation - clockwise, kSpinTime).Ease(curve);
  // Cleared before the call, since lunpan::Close does nothing while it is set.
  doing = false;
  OnStopped(segment);
}

Routine PrizeWheel::Blink() {
  float elapsed = 0;
  for (int lit = 1;; lit = 1 - lit) {
    dengimg->sprite = dengs[lit];
    co_await Seconds(LampTime(elapsed));
    if (elapsed > kSpinTime) co_return;
    elapsed += LampTime(elapsed);
  }
}

void PrizeWheel::LogDraws() const {
  PerSegment<int> counts{};
  for (int i = 0; i < kDebugDraws; ++i) ++counts[GetRandom()];
  for (int i = 0; i < kSegments; ++i) Log::Info("segment {}: {}", i, counts[i]);
}

}  // namespace vx
