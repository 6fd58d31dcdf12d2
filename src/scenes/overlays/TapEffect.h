// The sparkle under the player's finger.
#pragma once

namespace vx {

class Object;

Object& BuildTapEffect(Object& root);

}  // namespace vx
