/*
 * Carries one coin from its throw to its end through a chain of tween callbacks. Scatter or
 * Scatter_single picks a point, ThrowTo starts the spin and the throw, and the throw's completion
 * starts CollecteParabola, whose flight ends in Arrive. The spin is a routine of its own beside
 * the tweens and stops by looking at the coin's height. The quadrant counter outlives the single
 * coin, so each throw moves it on for the next one.
 */
#include "shell/coins/Theme_CoinAnim.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/device/AudioManager.h"
#include "platform/Platform.h"

namespace vx {
namespace {

constexpr std::array<Vec2, 4> kQuadrants{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
constexpr float kBurstRadius = 2 * kWorldUnit;
constexpr Vec2 kThrow{-1 * kWorldUnit, 0.75f * kWorldUnit};
constexpr float kThrowTime = 0.75f;
constexpr float kRiseAfterThrow = 5;

constexpr int kArcPoints = 19;
constexpr int kRisePoints = 7;
constexpr float kFlightTime = 0.8f;
constexpr float kSlowFlightTime = 1.5f;
constexpr float kFlashTime = 0.35f;

constexpr float kSpinStep = 0.1f;
/// Above this the coin is near the counter, and stops spinning when it next shows its face.
constexpr float kSpinCeiling = 4 * kWorldUnit;

}  // namespace

std::vector<Vec2> Theme_CoinAnim::FlightPath(Vec2 from, Vec2 to, float rise) {
  const Vec2 bend{to.x, to.y - rise};
  std::vector<Vec2> path;
  for (int k = 0; k < kArcPoints; ++k) {
    // u stops at 18/19, because the rise below begins with the bend itself. The path thus has 19 +
    // 8 = 27 points and doesn't hold the bend twice.
    const float u = static_cast<float>(k) / kArcPoints;
    path.emplace_back(Lerp(from.x, to.x, u), from.y + std::abs(from.y - bend.y) * u * u);
  }
  for (int k = 0; k <= kRisePoints; ++k) path.push_back(Lerp(bend, to, static_cast<float>(k) / kRisePoints));
  return path;
}

void Theme_CoinAnim::Scatter(bool rotate) {
  Random& random = Platform::Get().random;
  const float x = random.Float(0, kBurstRadius);
  // The bound for y shrinks as x grows, which keeps the point inside a quarter circle of the burst
  // radius; the quadrant's signs then turn it to its side.
  const float y = random.Float(0, std::sqrt(kBurstRadius * kBurstRadius - x * x));
  object().rotation = rotate ? static_cast<float>(random.Int(0, 360)) : 0;
  ThrowTo(Vec2{x, y} * kQuadrants[*quadrant]);
}

void Theme_CoinAnim::Scatter_single() { ThrowTo(object().CanvasPosition() + kThrow); }

void Theme_CoinAnim::ThrowTo(Vec2 point) {
  SpinCoin();
  // Scatter has read the quadrant by now, so moving on here affects only the next coin. A single
  // throw uses up a turn as well.
  quadrant = (*quadrant + 1) % static_cast<int>(kQuadrants.size());
  MoveOnCanvasTo(*this, point, kThrowTime).Ease(Ease::OutQuad).OnComplete([this] {
    CollecteParabola(kRiseAfterThrow);
  });
}

void Theme_CoinAnim::CollecteParabola(float delta) {
  Fly(FlightPath(object().CanvasPosition(), target->CanvasPosition(), delta * kWorldUnit), kFlightTime * delay);
}

void Theme_CoinAnim::CollecteParabola_single(float delta) {
  std::vector<Vec2> path = FlightPath(object().CanvasPosition(), target->CanvasPosition(), delta * kWorldUnit);
  const auto bend = path.begin() + kArcPoints;
  // Moves the bend from the front of the rise to its end: the coin passes through the target and
  // comes back down to the bend, where it arrives.
  std::rotate(bend, bend + 1, path.end());
  Fly(std::move(path), kSlowFlightTime * delay);
}

void Theme_CoinAnim::Fly(std::vector<Vec2> path, float seconds) {
  object().SetScale(1);
  object().BringToFront();
  MoveOnCanvasAlong(*this, std::move(path), seconds).OnComplete([this] { Arrive(); });
  // Turns a coin that Scatter has tilted upright again. Here `delay` is a time in seconds, whereas
  // for the flight it is a factor.
  RotateTo(*this, 0, delay);
}

void Theme_CoinAnim::Arrive() {
  AudioManager::PlaySound(AudioManager::getcoin);
  spr().color = kClearBlack;
  effect->SetActive(true);
  // The coin is only made transparent above and goes after the flash time, so its object still
  // exists while the effect plays.
  CallAfter(kFlashTime, [this] { object().Destroy(); });
}

Routine Theme_CoinAnim::CoinRotate() {
  const int frames = static_cast<int>(coinImgs.size());
  // Starts at a random frame, so that coins thrown together don't spin in step. `coinImgs` must
  // hold at least one frame.
  for (int i = Platform::Get().random.Int(0, frames);; i = (i + 1) % frames) {
    spr().sprite = coinImgs[i];
    if (i == 0 && object().CanvasPosition().y > kSpinCeiling) co_return;
    co_await Seconds(kSpinStep);
  }
}

}  // namespace vx
