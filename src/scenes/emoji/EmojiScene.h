// The scene of the emoji mode.
#pragma once

namespace vx {

class Object;
struct Theme;

void BuildEmojiScene(Object& scene, const Theme& theme);

}  // namespace vx
