#include "scenes/LoadingScene.h"

#include "scenes/kit/Kit.h"

namespace vx {

void BuildLoadingScene(Object& scene, const Theme& theme) {
  ui::Background(scene, theme);
  ui::Logo(scene, theme).root.At(0, 400);
  ui::Picture(scene, "mascot/think").At(14, -190).Scale(1.2f);
  ui::Picture(scene, "ui/spinner").At(0, -540);
}

}  // namespace vx
