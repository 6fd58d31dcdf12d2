// The trivia mode's scene, and its button in the home scene.
#pragma once

#include "scenes/kit/Theme.h"

namespace vx {

class Object;
struct Home;

void BuildTriviaScene(Object& scene, const Theme& theme);
/// In the daily challenge's slot; no player has both.
void BuildTriviaEntry(const Home& home);

}  // namespace vx
