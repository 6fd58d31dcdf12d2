// One run of the game: a platform, a stage, and the connections between the game's folders.
#pragma once

#include "app/Options.h"
#include "engine/scene/Stage.h"
#include "platform/Platform.h"

namespace vx {

class Game {
 public:
  /// Throws StartError. No game code has run yet, so preferences can still be set.
  explicit Game(const Options& options);

  /// Creates the run-long objects and opens the loading scene.
  void Start();

  Platform platform;
  Stage stage;
};

}  // namespace vx
