#include "scenes/RunLong.h"

#include "engine/scene/Object.h"

namespace vx {
namespace {

/// Creates an object with these components on it, and returns once they have run their `OnCreated`.
template <class... Components>
void SpawnService(Object& root, const char* name) {
  root.Spawn([name](Object& parent) -> Object& {
    Object& service = parent.AddChild(name);
    (service.Add<Components>(), ...);
    return service;
  });
}

}  // namespace

// One at a time, since each may use those before it; what draws comes after the canvas has its size.
void SpawnRunLongObjects(Object& root) { SpawnService<>(root, "GameData"); }

}  // namespace vx
