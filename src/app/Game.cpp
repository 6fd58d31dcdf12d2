#include "app/Game.h"

#include "app/Wiring.h"
#include "core/state/GameData.h"
#include "local/LocalServices.h"
#include "platform/Log.h"
#include "scenes/RunLong.h"
#include "scenes/Scenes.h"
#include "shell/transition/SceneNames.h"

namespace vx {

Game::Game(const Options& options) : platform(options.platform) {
  GameData::TestMode = options.testMode;
  InstallLocalServices(platform);
  ConnectHooks();
  DefineScenes(stage);
}

void Game::Start() {
  // Where the resources were found depends on the program's place when none are given, as from a menu.
  Log::Info("Resources from {}, data in {}", platform.folders.assets, platform.folders.persistent);
  SpawnRunLongObjects(stage.root());
  stage.LoadScene(kLoadingScene);
}

}  // namespace vx
