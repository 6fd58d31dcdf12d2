// The objects that live from the start of a run to its end, whatever the scene.
#pragma once

namespace vx {

class Object;

void SpawnRunLongObjects(Object& root);

}  // namespace vx
