/*
 * Runs the frame: input, fixed steps, frame hooks and scheduled work, then the scene switch, the
 * set-up of new components and the removal of doomed objects. Components pass through a queue for
 * creation and one for starting, and hooks may add to both at any moment. The queues are therefore
 * taken out or walked by index. Lists hold references that turn null when their target goes, so
 * entries are tested before use.
 */
#include "engine/scene/Stage.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "engine/motion/Scheduler.h"
#include "platform/Guarded.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace vx {
namespace {

/// A longer frame (a stall, a suspended laptop) counts as this much game time.
constexpr float kLongestFrame = 1.0f / 3;

Stage* current = nullptr;

}  // namespace

/// Keeps log lines until the game thread picks them up.
class Stage::LogRelay {
 public:
  std::vector<LogLine> Take() {
    // The lock covers only the swap, so listeners to the lines may log again without waiting on
    // it.
    const std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<LogLine> lines_;
  // Declared last, so that it is made after the mutex and list it uses and goes before them.
  LogListener listener_{[this](const LogLine& line) {
    const std::lock_guard lock(mutex_);
    lines_.push_back(line);
  }};
};

Stage::Stage()
    : resources(Platform::Get().folders.assets),
      audio(resources),
      viewport{Platform::Get().device.screen},
      scheduler_(std::make_unique<Scheduler>()),
      logRelay_(std::make_unique<LogRelay>()) {
  // Throwing here runs no destructor, so the existing stage stays current.
  if (current) throw std::logic_error("Only one stage can exist at a time");
  current = this;
}

Stage::~Stage() {
  // The scene goes first, so that it can still use the run-long services.
  if (scene_) scene_->Destroy();
  root_.DestroyChildren();
  DestroyDoomed();
  scheduler_.reset();
  current = nullptr;
}

Stage& Stage::Get() {
  if (!current) throw std::logic_error("There is no stage");
  return *current;
}

void Stage::DefineScene(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }

std::shared_ptr<SceneLoad> Stage::LoadSceneHeld(const std::string& name) {
  auto load = std::make_shared<SceneLoad>(SceneLoad{.name = name, .failed = !builders_.contains(name)});
  if (load->failed) {
    Log::Error("There is no scene named \"{}\"", name);
  } else {
    // An unknown name does not get here, so a load already pending stays in place.
    load_ = load;
  }
  return load;
}

double Stage::gameTime() const { return scheduler_->gameTime(); }

template <class Visit>
void Stage::ForEachRunning(Visit visit) {
  // By index, since a hook may spawn objects.
  for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
    Component* component = components_[i].Get();
    if (component && component->shown_ && component->started_) Guarded([&] { visit(*component); });
  }
}

void Stage::Step(float seconds) {
  // Only game time is cut short or halted; the scheduler still gets the full seconds for its real
  // time.
  frameTime_ = suspended ? 0 : std::min(seconds, kLongestFrame);
  scheduler_->BeginFrame(frameTime_, seconds);
  Platform::Get().BeginFrame();
  for (const LogLine& line : logRelay_->Take()) onLog.Raise(line);
  StartPending();
  input.Dispatch(*this);
  // Again after input, so that what a tap created is started before this frame's hooks.
  StartPending();

  // A frame of 0.05 s runs two steps of 0.02 s and leaves 0.01 s owed to the next frame.
  for (fixedTimeOwed_ += frameTime_; fixedTimeOwed_ + Scheduler::kSlack >= kFixedStep; fixedTimeOwed_ -= kFixedStep) {
    ForEachRunning([](Component& component) { component.OnFixedStep(); });
  }
  ForEachRunning([this](Component& component) { component.OnFrame(frameTime_); });
  scheduler_->RunFrame();
  ForEachRunning([](Component& component) { component.OnLateFrame(); });
  scheduler_->RunEndOfFrame();

  SwitchScene();
  // What was made during the frame is set up before it is first drawn.
  StartPending();
  scheduler_->StartNewTweens();
  DestroyDoomed();
  scheduler_->Sweep();
  const auto layerOf = [](const auto& object) { return object->layer; };
  // Stable, so that siblings within one layer keep their drawing order.
  if (!std::ranges::is_sorted(root_.children_, {}, layerOf)) std::ranges::stable_sort(root_.children_, {}, layerOf);
  Platform::Get().EndFrame();
}

void Stage::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  ForEachRunning([focused](Component& component) { component.OnFocus(focused); });
}

void Stage::Build(const std::function<void()>& build) {
  // A nested build leaves its components in the queue for the outermost one to create.
  if (building_) return build();
  const std::size_t first = toCreate_.size();
  building_ = true;
  try {
    build();
  } catch (...) {
    // Left set, the flag would make every later build count as nested, and none would create its
    // components.
    building_ = false;
    throw;
  }
  building_ = false;
  CreateFrom(first);
}

void Stage::CreateFrom(std::size_t first) {
  std::vector batch(toCreate_.begin() + static_cast<std::ptrdiff_t>(first), toCreate_.end());
  // Cut from the queue before any hook runs, since OnCreated may spawn objects and come back here.
  toCreate_.resize(first);
  std::erase(batch, nullptr);
  components_.insert(components_.end(), batch.begin(), batch.end());
  for (const auto& component : batch) Guarded([&] { component->OnCreated(); });
  // Set only after all the OnCreated calls, because SyncShown ignores components without it; a
  // SetActive from OnCreated thus cannot bring OnShown too early.
  for (const auto& component : batch) component->created_ = true;
  for (const auto& component : batch) component->SyncShown();
}

void Stage::StartPending() {
  while (!toCreate_.empty() || !toStart_.empty()) {
    CreateFrom(0);
    for (const auto& component : std::exchange(toStart_, {})) {
      // A hidden one is dropped here, and SyncShown queues it again when its object appears.
      if (!component || !component->shown_ || component->object().IsDoomed()) continue;
      if (!std::exchange(component->started_, true)) Guarded([&] { component->OnStarted(); });
    }
  }
}

void Stage::DestroyDoomed() {
  if (toDestroy_.empty()) return;
  // The list may grow meanwhile, and loses the objects that go with an ancestor.
  for (std::size_t i = 0; i < toDestroy_.size(); ++i) {
    Object* object = toDestroy_[i].Get();
    if (!object) continue;
    // Brings OnHidden to the components still shown, ahead of OnDestroyed.
    object->SetActive(false);
    for (Component* component : object->AllComponents()) {
      if (component->created_) Guarded([component] { component->OnDestroyed(); });
    }
    for (Component* component : object->AllComponents()) component->Expire();
    scheduler_->Sweep();  // a routine's locals go before the component they may point into
    // The returned pointer is not kept, which deletes the object and its subtree.
    object->Detach();
  }
  toDestroy_.clear();
  std::erase(components_, nullptr);
}

void Stage::SwitchScene() {
  if (!load_) return;
  load_->progress = SceneLoad::kReady;
  if (!load_->allowActivation) return;
  // Taken out before the hooks below, so that a scene load they ask for survives until the next
  // switch.
  const std::shared_ptr<SceneLoad> load = std::exchange(load_, nullptr);
  load->progress = 1;

  if (scene_) scene_->Destroy();
  // The old scene is gone before the new one is built, so the two never run side by side.
  DestroyDoomed();
  sceneName_ = load->name;
  scene_ = root_.AddChild(sceneName_);
  scene_->size = viewport.CanvasSize();
  Guarded([this] { Build([this] { builders_.at(sceneName_)(*scene_); }); });
  onSceneChanged.Raise(sceneName_);
}

}  // namespace vx
