// A node of the scene: a rectangle with a transform, children and components. Later children are drawn on top.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"

namespace vx {

/// A recipe for objects made during play: builds one under `parent` and returns it.
using Template = std::function<Object&(Object& parent)>;

class Object final : public Referable {
 public:
  std::string name;
  Vec2 position{};  ///< of its pivot, from the parent's pivot
  Vec2 size{};
  Vec2 pivot{0.5f};  ///< within its rectangle; (0, 0) is the lower left corner
  Vec2 scale{1};
  float rotation = 0;      ///< degrees, counter-clockwise
  float opacity = 1;       ///< fades it together with everything under it
  bool clips = false;      ///< its children show and take taps only inside its rectangle
  bool takesTaps = false;  ///< and so keeps them from whatever lies behind it
  int layer = 0;           ///< orders the run-long objects around the scene, which is layer 0

  void SetScale(float uniform) { scale = Vec2(uniform); }
  Rect LocalRect() const { return {-pivot * size, (1.0f - pivot) * size}; }
  Pose LocalPose() const { return {position, scale, rotation}; }
  Pose CanvasPose() const;
  Vec2 CanvasPosition() const { return CanvasPose().origin; }
  void SetCanvasPosition(Vec2 onCanvas);

  void SetActive(bool active);
  /// Its own switch.
  bool IsActive() const { return active_; }
  /// It and all its ancestors are active.
  bool IsShown() const { return shown_; }

  /// Removes it with its children at the end of the frame.
  void Destroy();
  void DestroyChildren();
  /// Whether it goes at the end of this frame.
  bool IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }
  /// Lifts it out of its scene, for the rest of the run.
  void KeepAcrossScenes();

  Object& AddChild(std::string childName);
  /// Builds from the template and runs the new components' `OnCreated` and `OnShown` before it returns.
  Object& Spawn(const Template& recipe);
  template <class T>
  T& Spawn(const Template& recipe) {
    return *Ref<T>(Spawn(recipe).Get<T>());
  }

  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  /// Becomes the last child of `newParent`, staying where it is on the canvas.
  void SetParent(Object& newParent);
  /// An index past the end means the last place.
  void SetSiblingIndex(int index);
  void BringToFront();
  /// The first object of that name under this one, at any depth.
  Object* Find(std::string_view wanted);
  bool IsUnder(const Object& ancestor) const { return this == &ancestor || (parent_ && parent_->IsUnder(ancestor)); }

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// Every T on this object and under it, hidden ones too, in drawing order.
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    for (Component* component : AllComponents()) {
      if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }
  template <class T>
  T* GetInChildren() const {
    const std::vector<T*> all = GetAll<T>();
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

 private:
  friend class Stage;

  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Object> Detach();
  std::vector<Component*> AllComponents() const;
  void CollectComponents(std::vector<Component*>& all) const;
  void RefreshShown();
  void MarkShown();

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool shown_ = true;
  bool doomed_ = false;
};

}  // namespace vx
