#include "engine/motion/Actor.h"

#include <algorithm>

#include "engine/motion/Scheduler.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Image.h"
#include "platform/Platform.h"

namespace vx {
namespace {

Scheduler& TheScheduler() { return Stage::Get().scheduler(); }

/// Tweens `field`, which lives as long as `holder`.
template <class Value>
Tween TweenField(const Actor& owner, const Referable& holder, Value& field, Value to, float seconds) {
  return {owner, holder, seconds,
          [&field, to] { return [&field, from = field, to](float t) { field = t == 1 ? to : Lerp(from, to, t); }; }};
}

/// Swings `field` around the value it has; `reach` gives each swing's offset before the fading.
template <class Value>
Tween SwingField(const Actor& owner, const Object& holder, Value& field, float seconds, int vibrato, auto reach) {
  const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
  Curve offsets{{{0, 0}}};
  for (int i = 0; i < swings; ++i) {
    const float left = 1 - static_cast<float>(i) / static_cast<float>(swings);
    const float time = static_cast<float>(i + 1) / static_cast<float>(swings);
    offsets.keys.push_back({time, i + 1 < swings ? reach(i) * left : 0, Ease::OutQuad});
  }
  return Tween(owner, holder, seconds,
               [&field, offsets] { return [&field, offsets, rest = field](float t) { field = rest + offsets.At(t); }; })
      .Ease(Ease::Linear);
}

Vec2 PointAlong(const std::vector<Vec2>& points, float distance) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float length = Length(points[i] - points[i - 1]);
    if (distance < length) return Lerp(points[i - 1], points[i], distance / length);
    distance -= length;
  }
  return points.back();
}

}  // namespace

Target::Target(const Component& component) : object_(&component.object()) {}

void Actor::Run(MemberKey name, Routine routine) { TheScheduler().Start(*this, name, std::move(routine)); }

void Actor::StopRoutine(MemberKey routine) { TheScheduler().Stop(*this, routine); }

void Actor::StopRoutines() { TheScheduler().Stop(*this, std::nullopt); }

void Actor::Call(MemberKey name, float delay, float interval, std::function<void()> action) {
  TheScheduler().Call(*this, name, delay, interval, std::move(action));
}

void Actor::CancelCall(MemberKey action) { TheScheduler().Cancel(*this, action); }

void Actor::CancelCalls() { TheScheduler().Cancel(*this, std::nullopt); }

Tween Actor::MoveTo(Target target, Vec2 position, float seconds) {
  return TweenField(*this, *target, target->position, position, seconds);
}

Tween Actor::MoveXTo(Target target, float x, float seconds) {
  return TweenField(*this, *target, target->position.x, x, seconds);
}

Tween Actor::MoveYTo(Target target, float y, float seconds) {
  return TweenField(*this, *target, target->position.y, y, seconds);
}

Tween Actor::MoveOnCanvasTo(Target target, Vec2 position, float seconds) {
  return MoveOnCanvasAlong(target, {position}, seconds);
}

Tween Actor::MoveOnCanvasAlong(Target target, std::vector<Vec2> points, float seconds) {
  return {*this, *target, seconds, [target, points = std::move(points)]() mutable {
            points.insert(points.begin(), target->CanvasPosition());
            float length = 0;
            for (std::size_t i = 1; i < points.size(); ++i) length += Length(points[i] - points[i - 1]);
            return [target, points, length](float t) { target->SetCanvasPosition(PointAlong(points, t * length)); };
          }};
}

Tween Actor::ScaleTo(Target target, Vec2 scale, float seconds) {
  return TweenField(*this, *target, target->scale, scale, seconds);
}

Tween Actor::RotateTo(Target target, float degrees, float seconds) {
  return TweenField(*this, *target, target->rotation, degrees, seconds);
}

Tween Actor::PunchScale(Target target, float punch, float seconds, int vibrato, float elasticity) {
  return SwingField(*this, *target, target->scale, seconds, vibrato,
                    [&](int swing) { return swing % 2 == 0 ? punch : -punch * elasticity; });
}

Tween Actor::ShakeRotation(Target target, float degrees, float seconds, int vibrato, float randomness) {
  return SwingField(*this, *target, target->rotation, seconds, vibrato, [&](int swing) {
    return (swing % 2 == 0 ? degrees : -degrees) * Platform::Get().random.Float(1 - randomness / 180, 1);
  });
}

Tween Actor::FadeGroupTo(Target target, float opacity, float seconds) {
  return TweenField(*this, *target, target->opacity, opacity, seconds);
}

Tween Actor::FadeTo(const Ref<Graphic>& graphic, float alpha, float seconds) {
  return TweenField(*this, *graphic, graphic->color.a, alpha, seconds);
}

Tween Actor::ColorTo(const Ref<Graphic>& graphic, Color color, float seconds) {
  return TweenField(*this, *graphic, graphic->color, color, seconds);
}

Tween Actor::FillTo(const Ref<Image>& image, float fill, float seconds) {
  return TweenField(*this, *image, image->fill, fill, seconds);
}

}  // namespace vx
