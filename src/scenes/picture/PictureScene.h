// The scenes of the picture mode and of the phrase mode.
#pragma once

namespace vx {

class Object;
struct Theme;

void BuildPictureScene(Object& scene, const Theme& theme);
void BuildPhraseScene(Object& scene, const Theme& theme);

}  // namespace vx
