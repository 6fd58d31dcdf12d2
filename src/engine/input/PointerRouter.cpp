#include "engine/input/PointerRouter.h"

#include <ranges>

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "platform/Guarded.h"

namespace vx {
namespace {

/// How far, in canvas units, a press inside a scroll view may wander and still be a tap.
constexpr float kDragThreshold = 24;
constexpr float kWheelNotch = 150;

Object* Hit(Object& object, const Pose& parentPose, Vec2 point) {
  if (!object.IsActive()) return nullptr;
  const Pose pose = parentPose.Nested(object.LocalPose());
  if (pose.IsCollapsed()) return nullptr;
  const bool inside = object.LocalRect().Contains(pose.ToLocal(point));
  if (object.clips && !inside) return nullptr;
  for (const auto& child : object.children() | std::views::reverse) {
    if (Object* hit = Hit(*child, pose, point)) return hit;
  }
  return object.takesTaps && inside ? &object : nullptr;
}

}  // namespace

Object* PointerRouter::HitTest(Object& root, Vec2 point) { return Hit(root, {}, point); }

bool PointerRouter::Listens(const Object& object) {
  const auto* button = object.Get<Button>();
  return !button || button->interactable;
}

void PointerRouter::Press(Object& root, Vec2 point) {
  Object* hit = HitTest(root, point);
  pressed_ = hit && Listens(*hit) ? hit : nullptr;
  scrollView_ = hit ? hit->GetInParents<ScrollView>() : nullptr;
  anchor_ = point;
  dragging_ = exited_ = false;
  if (scrollView_) scrollView_->Grab();
  Notify(&Component::OnPointerDown);
}

void PointerRouter::Move(Object& root, Vec2 point) {
  if (scrollView_ && !dragging_ && Length(point - anchor_) > kDragThreshold) {
    dragging_ = true;
    Notify(&Component::OnPointerUp);
    pressed_ = nullptr;
  }
  if (scrollView_ && dragging_) scrollView_->ScrollBy(point - std::exchange(anchor_, point));
  if (pressed_ && !exited_ && HitTest(root, point) != pressed_.Get()) {
    exited_ = true;
    Notify(&Component::OnPointerExit);
  }
}

void PointerRouter::Release(Object& root, Vec2 point) {
  Move(root, point);
  if (scrollView_) scrollView_->LetGo();
  Notify(&Component::OnPointerUp);
  if (pressed_ && Listens(*pressed_) && HitTest(root, point) == pressed_.Get()) Notify(&Component::OnPointerClick);
  pressed_ = nullptr;
  scrollView_ = nullptr;
}

void PointerRouter::Wheel(Object& root, Vec2 point, float notches) {
  Object* hit = HitTest(root, point);
  if (auto* view = hit ? hit->GetInParents<ScrollView>() : nullptr) view->ScrollBy({0, -notches * kWheelNotch});
}

void PointerRouter::Notify(void (Component::*notice)()) {
  for (std::size_t i = 0; pressed_ && i < pressed_->components().size(); ++i) {
    Guarded([&] { (*pressed_->components()[i].*notice)(); });
  }
}

}  // namespace vx
