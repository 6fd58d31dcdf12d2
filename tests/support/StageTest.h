// A fixture with a platform and an empty stage on a simulated clock, for testing parts without the whole game.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/scene/Stage.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace vx {

class StageTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  StageTest() { Restart(); }

  /// Ends the run and begins another on the same data folder, with `options` as they now stand.
  void Restart() {
    stage.reset();
    platform.reset();
    platform.emplace(options);
    stage.emplace();
  }

  void Step() {
    platform->time.Advance(kFrame);
    stage->Step(kFrame);
  }
  void Wait(float seconds) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Step();
  }

  /// A new object with a created T on it.
  template <class T>
  T& Spawn() {
    return stage->root().Spawn<T>([](Object& parent) -> Object& { return parent.AddChild("Test").Add<T>().object(); });
  }

  PreferenceStore& prefs() { return platform->prefs(); }

  LogCapture log;
  TempDir data;
  PlatformOptions options{
      .dataDir = data.Path(), .assetsDir = VEXTORA_ASSETS_DIR, .seed = 1, .simulatedDate = DateTime(2027, 3, 5, 10)};
  std::optional<Platform> platform;
  std::optional<Stage> stage;
};

}  // namespace vx
