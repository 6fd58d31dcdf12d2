/*
 * Holds tasks in one queue under a mutex and runs them from the frame callback, oldest first.
 * OnFrame goes on until TakeNext gives an empty function, so a task queued by a running one still
 * gets its turn in the same frame.
 */
#include "services/ads/kit/AdHandler.h"

#include <mutex>

#include "engine/scene/Stage.h"
#include "platform/Guarded.h"

namespace vx {
namespace {

std::mutex queueMutex;

}  // namespace

void AdHandler::Install() {
  if (single) return;
  single = Stage::Get().root().Spawn<AdHandler>(
      [](Object& root) -> Object& { return root.AddChild("AdHandler").Add<AdHandler>().object(); });
}

void AdHandler::ExecuteOnMainThread(std::function<void()> action) {
  const std::lock_guard lock(queueMutex);
  executeOnMainThreadQueue->push_back(std::move(action));
}

void AdHandler::OnFrame(float) {
  while (const auto action = TakeNext()) Guarded(action);
}

std::function<void()> AdHandler::TakeNext() {
  // The lock ends with this call, before the action runs, so an action may queue another without a
  // deadlock.
  const std::lock_guard lock(queueMutex);
  if (executeOnMainThreadQueue->empty()) return nullptr;
  auto action = std::move(executeOnMainThreadQueue->front());
  executeOnMainThreadQueue->pop_front();
  return action;
}

}  // namespace vx
