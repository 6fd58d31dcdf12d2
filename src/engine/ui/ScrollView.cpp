/*
 * Moves the content within the limits that Range gives, to which Place clamps each position set
 * here. While the finger holds, OnLateFrame measures the content's speed; after LetGo it moves the
 * content on at that speed, which fades.
 */
#include "engine/ui/ScrollView.h"

#include <glm/common.hpp>

#include <cmath>

#include "engine/scene/Stage.h"

namespace vx {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.05f;
constexpr float kRestingSpeed = 10;
/// The weight of the newest frame in the measured speed of the finger.
constexpr float kSpeedSmoothing = 0.4f;

}  // namespace

void ScrollView::OnAttached() { object().clips = object().takesTaps = true; }

float ScrollView::VerticalPosition() const {
  const Rect range = Range();
  // The content rises as the view goes down, so the highest y is the bottom, 0.
  return range.Size().y > 0 ? (range.max.y - content->position.y) / range.Size().y : 1;
}

void ScrollView::SetVerticalPosition(float position) {
  const Rect range = Range();
  velocity_ = {};
  Place({content->position.x, Lerp(range.max.y, range.min.y, position)});
}

void ScrollView::Grab() {
  held_ = true;
  velocity_ = {};
}

void ScrollView::ScrollBy(Vec2 canvasDistance) {
  const Pose pose = object().CanvasPose();
  // Converts a distance, not a point: the origin lies at local zero, so what ToLocal gives is the
  // distance itself.
  Place(content->position + pose.ToLocal(pose.origin + canvasDistance));
}

void ScrollView::OnLateFrame() {
  const float dt = Stage::Get().frameTime();
  if (held_ && dt > 0) {
    velocity_ = Lerp(velocity_, (content->position - lastPosition_) / dt, kSpeedSmoothing);
  } else {
    // The loss depends on time, not on the number of frames: half a second leaves about 22 percent
    // of the speed.
    velocity_ *= Length(velocity_) < kRestingSpeed ? 0 : std::pow(kSpeedLeftAfterASecond, dt);
    Place(content->position + velocity_ * dt);
  }
  if (std::exchange(lastPosition_, content->position) != content->position) onScrolled.Raise();
}

Rect ScrollView::Range() const {
  const Rect view = object().LocalRect();
  const Rect inner = content->LocalRect();
  const Vec2 topLeft{view.min.x - inner.min.x, view.max.y - inner.max.y};
  // Content 800 high in a view 500 high may rise by 300; content that fits has no excess and
  // cannot move.
  const Vec2 excess = glm::max(inner.Size() - view.Size(), 0.0f);
  return {topLeft - Vec2{excess.x, 0}, topLeft + Vec2{0, excess.y}};
}

void ScrollView::Place(Vec2 position) {
  const Rect range = Range();
  content->position = glm::clamp(position, range.min, range.max);
}

}  // namespace vx
