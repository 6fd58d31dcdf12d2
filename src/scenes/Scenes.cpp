/*
 * Registers a builder with the stage for each scene name. The loading scene has one name and looks
 * up the theme when it is built; the others are registered twice, once for each theme id, under
 * the name that ThemedScene gives.
 */
#include "scenes/Scenes.h"

#include "engine/scene/Stage.h"
#include "scenes/LoadingScene.h"
#include "scenes/daily/DailyScene.h"
#include "scenes/emoji/EmojiScene.h"
#include "scenes/home/HomeScene.h"
#include "scenes/list/LevelListScene.h"
#include "scenes/picture/PictureScene.h"
#include "scenes/riddle/RiddleScene.h"
#include "scenes/trivia/TriviaScene.h"
#include "shell/UITheme.h"
#include "shell/transition/SceneNames.h"

namespace vx {
namespace {

void DefineForBothThemes(Stage& stage, const char* name, void (*build)(Object& scene, const Theme& theme)) {
  for (const int id : {0, 1}) {
    // build and id are captured by value, so the builder can still run after this loop has ended.
    stage.DefineScene(ThemedScene(name, id), [build, id](Object& scene) { build(scene, Theme::Of(id)); });
  }
}

}  // namespace

void DefineScenes(Stage& stage) {
  stage.DefineScene(kLoadingScene, [](Object& scene) { BuildLoadingScene(scene, Theme::Of(UITheme::themeID())); });
  DefineForBothThemes(stage, kHomeScene, BuildHomeScene);
  DefineForBothThemes(stage, kDailyScene, BuildDailyScene);
  DefineForBothThemes(stage, kLevelListScene, BuildLevelListScene);
  DefineForBothThemes(stage, kPictureScene, BuildPictureScene);
  DefineForBothThemes(stage, kPhraseScene, BuildPhraseScene);
  DefineForBothThemes(stage, kEmojiScene, BuildEmojiScene);
  DefineForBothThemes(stage, kRiddleScene, BuildRiddleScene);
  DefineForBothThemes(stage, kTriviaScene, BuildTriviaScene);
}

}  // namespace vx
