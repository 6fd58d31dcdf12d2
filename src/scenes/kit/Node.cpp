/*
 * Changes the object behind the handle and returns a copy of the handle, so calls can be chained
 * in one expression. The dressing calls find their graphic or label through `As`, which
 * dereferences the result, so one must already be on or under the object.
 */
#include "scenes/kit/Node.h"

#include "engine/ui/Label.h"
#include "scenes/kit/Kit.h"

namespace vx::ui {
namespace {

constexpr float kOutlinePerSize = 0.085f;

}  // namespace

Node Node::At(float x, float y) const {
  object_->position = {x, y};
  return *this;
}

// On a canvas 1920 high around the origin, 112 down gives y = 960 - 112 = 848.
Node Node::AtTop(float x, float down) const { return At(x, Screen().max.y - down); }

Node Node::AtBottom(float x, float up) const { return At(x, Screen().min.y + up); }

Node Node::Size(float width, float height) const {
  object_->size = {width, height};
  return *this;
}

Node Node::Pivot(float x, float y) const {
  object_->pivot = {x, y};
  return *this;
}

Node Node::Scale(float scale) const {
  object_->SetScale(scale);
  return *this;
}

Node Node::Turned(float degrees) const {
  object_->rotation = degrees;
  return *this;
}

Node Node::Named(std::string name) const {
  object_->name = std::move(name);
  return *this;
}

Node Node::Hidden() const {
  object_->SetActive(false);
  return *this;
}

Node Node::Colored(Color color) const {
  As<Graphic>().color = color;
  return *this;
}

// Derives its widths from the font size at the time of the call: size 40 gives 3.4, with the
// shadow 1.7 lower.
Node Node::Outlined(Color color) const {
  TextStyle& style = As<vx::Label>().style;
  style.outlineColor = style.shadowColor = color;
  style.outlineWidth = style.shadowWidth = style.size * kOutlinePerSize;
  style.shadowOffset = {0, -style.outlineWidth / 2};
  return *this;
}

Node Node::Aligned(Align align) const {
  As<vx::Label>().style.align = align;
  return *this;
}

Node Node::Wrapped() const {
  As<vx::Label>().style.wraps = true;
  return *this;
}

}  // namespace vx::ui
