// The running engine: the object tree, the active scene and the frame. One stage exists at a time, on a platform.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Event.h"
#include "engine/Resources.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Viewport.h"

namespace vx {

class Scheduler;
struct LogLine;

/// A scene on its way in.
struct SceneLoad {
  /// Where `progress` stops while the activation is held.
  static constexpr float kReady = 0.9f;

  std::string name;
  bool allowActivation = false;
  float progress = 0;
  bool failed = false;  ///< there is no such scene; known at once, and logged
};

class Stage {
 public:
  static constexpr float kFixedStep = 0.02f;
  /// Fills the scene's root object, which has the size of the canvas.
  using SceneBuilder = std::function<void(Object& scene)>;

  Stage();
  ~Stage();
  static Stage& Get();

  Resources resources;
  Audio audio;
  Input input;
  Viewport viewport;

  // What the game asks of the window.
  int targetFrameRate = 60;
  bool runsInBackground = false;
  bool keepsScreenAwake = false;

  /// While set, frames run but no game time passes, as when another app's screen covers the game.
  bool suspended = false;

  /// Raised with the new scene's name, after its `OnCreated` and before its `OnStarted`.
  Event<const std::string&> onSceneChanged;
  /// Every log line, from whichever thread, raised on the game thread at the start of the next frame.
  Event<const LogLine&> onLog;

  void DefineScene(std::string name, SceneBuilder builder);
  /// Switches at the end of the frame.
  void LoadScene(const std::string& name) { LoadSceneHeld(name)->allowActivation = true; }
  /// Switches at the end of the first frame in which the activation is allowed. A newer load replaces this one.
  std::shared_ptr<SceneLoad> LoadSceneHeld(const std::string& name);
  /// Empty before the first scene.
  const std::string& sceneName() const { return sceneName_; }
  /// The parent of the scene and of the run-long objects.
  Object& root() { return root_; }

  /// Runs one frame, `seconds` after the last.
  void Step(float seconds);
  /// The game seconds of this frame, and of the run so far.
  float frameTime() const { return frameTime_; }
  double gameTime() const;

  bool IsFocused() const { return focused_; }
  void SetFocused(bool focused);
  void Quit() { quitting_ = true; }
  bool IsQuitting() const { return quitting_; }

  Scheduler& scheduler() { return *scheduler_; }

 private:
  friend class Component;
  friend class Object;
  class LogRelay;

  /// Runs `build`, then creates what it added, unless an outer build is still wiring things up.
  void Build(const std::function<void()>& build);
  void CreateFrom(std::size_t first);
  void StartPending();
  template <class Visit>
  void ForEachRunning(Visit visit);
  void DestroyDoomed();
  void SwitchScene();

  Object root_;
  Ref<Object> scene_;
  std::string sceneName_;
  std::map<std::string, SceneBuilder> builders_;
  std::shared_ptr<SceneLoad> load_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<LogRelay> logRelay_;

  std::vector<Ref<Component>> components_;  // in the order of their creation
  std::vector<Ref<Component>> toCreate_;
  std::vector<Ref<Component>> toStart_;
  std::vector<Ref<Object>> toDestroy_;
  bool building_ = false;

  float frameTime_ = 0;
  double fixedTimeOwed_ = 0;
  bool focused_ = true;
  bool quitting_ = false;
};

}  // namespace vx
