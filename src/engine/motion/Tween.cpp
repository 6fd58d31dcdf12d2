/*
 * Holds the state behind a tween handle and turns elapsed time into progress. Copies of a handle
 * share one state, and the constructor hands such a copy to the scheduler, so settings chained
 * afterwards still reach the running tween. The scheduler then drives Advance, and Retire records
 * when it lets the tween go, which Restart needs to know.
 */
#include "engine/motion/Tween.h"

#include <cmath>
#include <optional>

#include "engine/motion/Scheduler.h"
#include "engine/scene/Stage.h"
#include "platform/Guarded.h"

namespace vx {

struct Tween::State {
  Ref<const Referable> owner;
  Ref<const Referable> target;
  float duration = 0;
  Begin begin;
  Apply apply;

  vx::Ease ease = vx::Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  std::optional<Curve> curve;
  float delay = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  std::function<void()> onStart;
  std::function<void()> onStep;
  std::function<void()> onComplete;

  double elapsed = 0;  // delay included
  bool running = true;
  bool scheduled = true;

  // The test for kForever is needed because its -1 would make the total length negative, and the
  // tween over at once.
  bool IsOverAt(double time) const { return loops != kForever && time + Scheduler::kSlack >= duration * loops; }

  // With duration 2 and time 2.5, round is 1 and t is 0.25, which Yoyo turns into 0.75. Once over,
  // the last round counts as complete, so two Yoyo loops end at 0, the start value. A duration of
  // 0 never reaches the division.
  float ProgressAt(double time) const {
    const bool over = IsOverAt(time) || duration <= 0;
    const int round = over ? loops - 1 : static_cast<int>(time / duration);
    float t = over ? 1 : static_cast<float>(time / duration - round);
    if (loop == Loop::Yoyo && round % 2 == 1) t = 1 - t;
    return curve ? curve->At(t) : Eased(ease, t, overshoot);
  }
};

Tween::Tween(const Referable& owner, const Referable& target, float seconds, Begin begin)
    : state_(std::make_shared<State>(State{owner, target, seconds, std::move(begin)})) {
  Stage::Get().scheduler().Add(*this);
}

Tween& Tween::Ease(vx::Ease ease, float overshoot) {
  state_->ease = ease;
  state_->overshoot = overshoot;
  return *this;
}

Tween& Tween::Ease(Curve curve) {
  state_->curve = std::move(curve);
  return *this;
}

Tween& Tween::Delay(float seconds) {
  state_->delay = seconds;
  return *this;
}

Tween& Tween::Loops(int count, Loop loop) {
  state_->loops = count;
  state_->loop = loop;
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  state_->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnStep(std::function<void()> callback) {
  state_->onStep = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  state_->onComplete = std::move(callback);
  return *this;
}

bool Tween::IsRunning() const { return state_ && state_->running && state_->owner && state_->target; }

void Tween::Kill() {
  if (state_) state_->running = false;
}

void Tween::Restart() {
  if (!state_ || !state_->owner || !state_->target) return;
  state_->elapsed = 0;
  state_->running = true;
  // Reuses the function made on the first run, so the start value is not read again.
  if (state_->apply) state_->apply(0);
  // Adds it only if the scheduler has let it go; listed twice, it would advance twice a frame.
  if (!std::exchange(state_->scheduled, true)) Stage::Get().scheduler().Add(*this);
}

bool Tween::HasBegun() const { return static_cast<bool>(state_->apply); }

void Tween::Advance(float seconds) {
  if (!IsRunning()) return;
  State& state = *state_;
  state.elapsed += seconds;
  const double time = state.elapsed - state.delay;
  if (time + Scheduler::kSlack < 0) return;

  const bool sound = Guarded([&] {
    if (!state.apply) {
      if (state.onStart) state.onStart();
      // OnStart may have killed the tween, and then the start value is not read.
      if (!state.running) return;
      state.apply = state.begin();
    }
    state.apply(state.ProgressAt(time));
    if (state.onStep) state.onStep();
    if (!state.running || !state.IsOverAt(time)) return;
    // Cleared before the callback, so that a Restart from OnComplete keeps the tween running.
    state.running = false;
    if (state.onComplete) state.onComplete();
  });
  if (!sound) Kill();
}

bool Tween::Retire() {
  state_->scheduled = IsRunning();
  return !state_->scheduled;
}

}  // namespace vx
