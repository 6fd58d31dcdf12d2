#include "scenes/Scenes.h"

#include "engine/scene/Stage.h"
#include "scenes/LoadingScene.h"

namespace vx {

void DefineScenes(Stage& stage) {
  stage.DefineScene(kLoadingScene, [](Object& scene) { BuildLoadingScene(scene, Theme::Of(1)); });
}

}  // namespace vx
