#include "shell/coins/CoinAnim.h"

#include "core/device/AudioManager.h"

namespace vx {
namespace {

constexpr float kSpeed = 1.5f;
/// A true Bézier curve has 2; this one cuts the corner.
constexpr float kControlWeight = 1.8f;
constexpr float kFlashAt = 0.95f;
constexpr float kFlashTime = 0.3f;

}  // namespace

void CoinAnim::SetPath(Vec2 start, Vec2 end) {
  p0 = start;
  p1 = {start.x, end.y};
  p2 = end;
}

void CoinAnim::OnFrame(float dt) {
  if (!canMove) return;
  AudioManager::PlaySound(AudioManager::getcoin);
  const float before = std::exchange(t, t + dt * kSpeed);
  object().SetCanvasPosition((1 - t) * (1 - t) * p0 + kControlWeight * t * (1 - t) * p1 + t * t * p2);
  if (before <= kFlashAt && t > kFlashAt) Flash();
  if (t > 1) object().Destroy();
}

void CoinAnim::Flash() {
  Object& flash = object().parent()->Spawn(efx);
  flash.SetCanvasPosition(p2);
  // The flash outlives this coin, so it keeps its own time.
  flash.Add<Component>().CallAfter(kFlashTime, [&flash] { flash.Destroy(); });
}

}  // namespace vx
