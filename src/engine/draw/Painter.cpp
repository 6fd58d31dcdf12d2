/*
 * Flattens the object tree into quads, back to front. Visit hands pose, opacity and clip down by
 * copying the painter, and components call Paint, which appends to the one list that the copies
 * share.
 */
#include "engine/draw/Painter.h"

#include "engine/scene/Object.h"

namespace vx {
namespace {

// Half of one step of an 8-bit alpha.
constexpr float kFaintest = 0.5f / 255;

}  // namespace

void Painter::List(const Object& root, Vec2 canvasSize, DrawList& list, DrawList* waiting) {
  list.clear();
  if (waiting) waiting->clear();
  Painter(list, waiting, Rect::Around({}, canvasSize)).Visit(root);
}

void Painter::Paint(std::shared_ptr<const Artwork> artwork, const Rect& area, Color color, Crop crop) const {
  color.a *= opacity_;
  if (color.a < kFaintest || pose_.IsCollapsed()) return;
  Quad quad{std::move(artwork), pose_.Nested({area.Centre()}), area.Size(), color, crop, clip_};
  // Text without a box has no area to judge by.
  if (!area.IsEmpty() && pose_.Bounds(area).Intersection(clip_).IsEmpty()) {
    // A plain rectangle has nothing to rasterise, so only pictures wait.
    if (waiting_ && quad.artwork) waiting_->push_back(std::move(quad));
    return;
  }
  list_.push_back(std::move(quad));
}

Painter Painter::Nested(const Pose& pose, float opacity) const {
  Painter nested = *this;
  nested.pose_ = pose_.Nested(pose);
  nested.opacity_ *= opacity;
  return nested;
}

void Painter::Visit(const Object& object) const {
  if (!object.IsActive()) return;
  Painter inner = Nested(object.LocalPose(), object.opacity);
  if (inner.opacity_ < kFaintest || inner.pose_.IsCollapsed()) return;
  for (const auto& component : object.components()) component->Draw(inner);
  // Narrowed after the components have drawn, so the object's rectangle cuts its children but not
  // its own pictures.
  if (object.clips) inner.clip_ = clip_.Intersection(inner.pose_.Bounds(object.LocalRect()));
  if (inner.clip_.IsEmpty()) return;
  for (const auto& child : object.children()) inner.Visit(*child);
}

}  // namespace vx
