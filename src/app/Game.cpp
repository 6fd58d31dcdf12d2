#include "app/Game.h"

#include "core/state/GameData.h"
#include "scenes/RunLong.h"
#include "scenes/Scenes.h"

namespace vx {

Game::Game(const Options& options) : platform(options.platform) {
  GameData::TestMode = options.testMode;
  DefineScenes(stage);
}

void Game::Start() {
  SpawnRunLongObjects(stage.root());
  stage.LoadScene(kLoadingScene);
}

}  // namespace vx
