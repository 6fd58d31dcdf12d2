/*
 * Maintains the object tree: who owns whom, where things lie on the canvas and what is shown.
 * Objects are owned by their parent's child list, so moving one means taking it out with Detach
 * and inserting it elsewhere. Destroying only queues the object with the stage, so pointers to it
 * outlast the hook that asked for it.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace vx {

Pose Object::CanvasPose() const { return parent_ ? parent_->CanvasPose().Nested(LocalPose()) : LocalPose(); }

// Needs a parent, so it is not for the root.
void Object::SetCanvasPosition(Vec2 onCanvas) { position = parent_->CanvasPose().ToLocal(onCanvas); }

void Object::SetActive(bool active) {
  active_ = active;
  RefreshShown();
}

void Object::Destroy() {
  if (!std::exchange(doomed_, true)) Stage::Get().toDestroy_.emplace_back(this);
}

void Object::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

void Object::KeepAcrossScenes() { SetParent(Stage::Get().root()); }

Object& Object::AddChild(std::string childName) {
  Object& child = *children_.emplace_back(std::make_unique<Object>());
  child.name = std::move(childName);
  child.parent_ = this;
  child.shown_ = shown_;
  return child;
}

Object& Object::Spawn(const Template& recipe) {
  Object* spawned = nullptr;
  Stage::Get().Build([&] { spawned = &recipe(*this); });
  return *spawned;
}

void Object::SetParent(Object& newParent) {
  const Vec2 onCanvas = CanvasPosition();
  // Detach looks in the old parent's list, so parent_ may change only after it. Only the position
  // is converted below; scale and rotation stay relative to the parent.
  newParent.children_.push_back(Detach());
  parent_ = &newParent;
  SetCanvasPosition(onCanvas);
  RefreshShown();
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = parent_->children_;
  std::unique_ptr<Object> self = Detach();
  // The index counts without the object itself: in A, B, C, moving A to 1 gives B, A, C.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void Object::BringToFront() { parent_->children_.push_back(Detach()); }

Object* Object::Find(std::string_view wanted) {
  // Goes depth first, so a match deep under the first child wins over the second child itself.
  for (const auto& child : children_) {
    if (Object* found = child->name == wanted ? child.get() : child->Find(wanted)) return found;
  }
  return nullptr;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.object_ = this;
  Stage::Get().toCreate_.emplace_back(attached);
  attached.OnAttached();
  return attached;
}

// The caller must store the result, or the object dies with everything under it. parent_ still
// names the old parent.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

std::vector<Component*> Object::AllComponents() const {
  std::vector<Component*> all;
  CollectComponents(all);
  return all;
}

void Object::CollectComponents(std::vector<Component*>& all) const {
  for (const auto& component : components_) all.push_back(component.get());
  for (const auto& child : children_) child->CollectComponents(all);
}

void Object::RefreshShown() {
  // When the flag does not change, nothing below can change either, so the walk is skipped.
  if (shown_ == (active_ && parent_->shown_)) return;
  // All flags first and the hooks after, since a hook may show, hide or reorder these very objects.
  MarkShown();
  for (Component* component : AllComponents()) component->SyncShown();
}

void Object::MarkShown() {
  shown_ = active_ && parent_->shown_;
  for (const auto& child : children_) child->MarkShown();
}

}  // namespace vx
