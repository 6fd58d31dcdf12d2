// An object while it is being built: chained calls place and dress it, and it converts to the handle a field wants.
#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "engine/draw/TextStyle.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace vx::ui {

class Node {
 public:
  Node(Object& object) : object_(&object) {}

  operator Object&() const { return *object_; }
  Object* operator->() const { return object_; }
  /// The object itself, or the first T on or under it.
  template <class T>
  operator Ref<T>() const {
    if constexpr (std::same_as<T, Object>) {
      return object_;
    } else {
      return object_->GetInChildren<T>();
    }
  }
  template <class T>
  T& As() const {
    return *operator Ref<T>();
  }

  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return object_->Add<T>(std::forward<Args>(args)...);
  }
  template <class T, class... Args>
  Node With(Args&&... args) const {
    Add<T>(std::forward<Args>(args)...);
    return *this;
  }

  Node At(float x, float y) const;
  /// From the top or bottom edge of the screen, for a child of something that stands at its centre.
  Node AtTop(float x, float down) const;
  Node AtBottom(float x, float up) const;
  Node Size(float width, float height) const;
  Node Pivot(float x, float y) const;
  Node Scale(float scale) const;
  Node Turned(float degrees) const;
  Node Named(std::string name) const;
  Node Hidden() const;

  // These dress the first image or label on or under the object.
  Node Colored(Color color) const;
  Node Outlined(Color color) const;
  Node Aligned(Align align) const;
  Node Wrapped() const;

  /// Makes the object a button if it is none yet. `action` is a member function of `owner`, or a lambda.
  template <class Owner, class Action>
  Node OnTap(Owner& owner, Action action) const {
    vx::Button* button = object_->Get<vx::Button>();
    (button ? *button : Add<vx::Button>()).onClick.Join(owner, std::move(action));
    return *this;
  }

 private:
  Object* object_;
};

}  // namespace vx::ui
