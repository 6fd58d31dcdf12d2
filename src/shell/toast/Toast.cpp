/*
 * Takes a toast through its life: SlideIn drops it from above the top edge, StartLife starts its
 * clock, and OnFrame ends it by time or by a swipe. Both endings go through FadeOut, which calls
 * Leave once the fade is complete.
 */
#include "shell/toast/Toast.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace vx {
namespace {

constexpr float kSlideTime = 0.3f;
constexpr float kTurnWait = 3.6f;
constexpr float kFadeTime = 0.25f;
/// How many of its own heights above the edge it starts.
constexpr float kStartLift = 1.1f;
constexpr float kSwipePixelsPerFrame = 10;

}  // namespace

Tween Toast::SlideIn(bool isPlaceTaken) {
  constexpr Vec2 kReference = Viewport::kReferenceSize;
  constexpr float kTop = kReference.y / 2;
  // On a screen 1.2 times as tall in shape as the reference, the edge lies at 1.2 * kTop; wider
  // screens keep the factor 1.
  const float stretch = std::max(1.0f, Stage::Get().viewport.screen.Tallness() / (kReference.y / kReference.x));
  object().position = {0, (kTop + kStartLift * bg->object().size.y) * stretch};
  slide_.Kill();
  return slide_ = MoveYTo(object(), kTop * stretch, kSlideTime).Delay(isPlaceTaken ? kTurnWait : 0);
}

void Toast::StartLife(float seconds) {
  fade_.Kill();
  bg->object().opacity = 1;
  startTime = Stage::Get().gameTime();
  life = seconds;
}

void Toast::OnFrame(float /*dt*/) {
  // A toast still waiting for its turn has a startTime of 0 and so cannot expire.
  if (startTime > 0 && Stage::Get().gameTime() - startTime > life) return FadeOut({}, kFadeTime);
  Hide();
}

void Toast::Hide() {
  const InputState& input = Input::For(object());
  if (input.pointerMove.y > kSwipePixelsPerFrame || input.WentDown(Key::Y)) FadeOut({}, kFadeTime);
}

void Toast::FadeOut(std::function<void()> callback, float dt) {
  // The swipe and the time limit can both ask again while it fades; only the first request counts,
  // and a later callback is dropped.
  if (fade_.IsRunning()) return;
  fade_ = FadeGroupTo(bg, 0, dt).OnComplete([this, callback = std::move(callback)] {
    if (callback) callback();
    Leave();
  });
}

}  // namespace vx
