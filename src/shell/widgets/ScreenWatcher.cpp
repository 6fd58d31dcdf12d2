/*
 * Compares the canvas size in each frame with the one kept as its own object's size, and raises
 * both events when they differ. Adding a listener creates the watcher if need be, while removing
 * one never does.
 */
#include "shell/widgets/ScreenWatcher.h"

#include "engine/scene/Stage.h"

namespace vx {

void ScreenWatcher::AddOrientationChangeListener(const Referable& owner, std::function<void()> listener) {
  Get().onOrientationChange_.Join(owner, std::move(listener));
}

void ScreenWatcher::RemoveOrientationChangeListener(const Referable& owner) {
  if (single) single->onOrientationChange_.Leave(owner);
}

void ScreenWatcher::AddResolutionChangeListener(const Referable& owner, std::function<void()> listener) {
  Get().onResolutionChange_.Join(owner, std::move(listener));
}

void ScreenWatcher::RemoveResolutionChangeListener(const Referable& owner) {
  if (single) single->onResolutionChange_.Leave(owner);
}

ScreenWatcher& ScreenWatcher::Get() {
  if (!single) {
    single = Stage::Get().root().Spawn<ScreenWatcher>(
        [](Object& root) -> Object& { return root.AddChild("ScreenWatcher").Add<ScreenWatcher>().object(); });
  }
  return *single;
}

// Starts from the present size, so that the first frame does not report a change.
void ScreenWatcher::OnCreated() { object().size = Stage::Get().viewport.CanvasSize(); }

void ScreenWatcher::OnFrame(float /*dt*/) {
  const Vec2 size = Stage::Get().viewport.CanvasSize();
  // Stores the new size as it compares, so one change is reported once. Listeners for orientation
  // hear of every resize, even one that does not turn the screen.
  if (std::exchange(object().size, size) == size) return;
  onOrientationChange_.Raise();
  onResolutionChange_.Raise();
}

}  // namespace vx
