// The scene in which the main sequence is played.
#pragma once

namespace vx {

class Object;
struct Theme;

void BuildRiddleScene(Object& scene, const Theme& theme);

}  // namespace vx
