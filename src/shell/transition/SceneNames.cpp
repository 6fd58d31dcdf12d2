/*
 * Builds and recognises themed scene names; IsInScene compares through ThemedScene, so the suffix
 * is spelled in one place.
 */
#include "shell/transition/SceneNames.h"

#include "engine/scene/Stage.h"

namespace vx {

std::string ThemedScene(const std::string& scene, int themeID) { return themeID == 0 ? scene : scene + "2"; }

bool IsInScene(const std::string& scene) {
  const std::string& active = Stage::Get().sceneName();
  return active == ThemedScene(scene, 0) || active == ThemedScene(scene, 1);
}

}  // namespace vx
