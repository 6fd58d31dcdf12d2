// The list of the game's scenes.
#pragma once

namespace vx {

class Stage;

void DefineScenes(Stage& stage);

}  // namespace vx
