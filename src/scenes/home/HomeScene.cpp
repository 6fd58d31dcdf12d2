#include "scenes/home/HomeScene.h"

#include "scenes/kit/Shell.h"

namespace vx {

void BuildHomeScene(Object& scene, const Theme& theme) { ui::Shell(scene, theme); }

}  // namespace vx
