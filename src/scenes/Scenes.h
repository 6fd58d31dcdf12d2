// The list of the game's scenes.
#pragma once

namespace vx {

class Stage;

inline constexpr char kLoadingScene[] = "Loading";

void DefineScenes(Stage& stage);

}  // namespace vx
