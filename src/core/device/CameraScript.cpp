/*
 * Enlarges the stage's camera view once, when the component is created.
 */
#include "core/device/CameraScript.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace vx {

void CameraScript::OnCreated() {
  _instance = this;
  Viewport& viewport = Stage::Get().viewport;
  // A tallness of 2 asks for 5.4 * 2 = 10.8; a height already larger stays.
  viewport.cameraHalfHeight = std::max(viewport.cameraHalfHeight, devWidth / 2 * viewport.screen.Tallness());
}

}  // namespace vx
