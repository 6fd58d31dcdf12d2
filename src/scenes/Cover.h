// The cover that slides over the screen while the scene changes.
#pragma once

namespace vx {

class Object;

Object& BuildCover(Object& root);

}  // namespace vx
