// Tells its listeners when the canvas changes size. It comes into being with the first of them.
#pragma once

#include <functional>

#include "engine/Event.h"
#include "engine/scene/Component.h"

namespace vx {

class ScreenWatcher : public Component {
 public:
  static void AddOrientationChangeListener(const Referable& owner, std::function<void()> listener);
  static void RemoveOrientationChangeListener(const Referable& owner);
  static void AddResolutionChangeListener(const Referable& owner, std::function<void()> listener);
  static void RemoveResolutionChangeListener(const Referable& owner);

 private:
  static ScreenWatcher& Get();
  void OnCreated() override;
  void OnFrame(float dt) override;

  static inline Ref<ScreenWatcher> single;
  Event<> onOrientationChange_;
  Event<> onResolutionChange_;
};

}  // namespace vx
