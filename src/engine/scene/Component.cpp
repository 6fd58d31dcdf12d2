/*
 * Reports to a component that its object appeared or disappeared, by comparing what it last heard
 * with the present state.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Stage.h"
#include "platform/Guarded.h"

namespace vx {

void Component::KeepOrDestroy(bool keep) {
  if (keep) {
    object_->KeepAcrossScenes();
  } else {
    object_->Destroy();
  }
}

void Component::SyncShown() {
  if (!created_ || shown_ == object_->IsShown()) return;
  if (shown_) {
    // The flag changes before the hook, which may itself toggle the object and come back here.
    shown_ = false;
    StopRoutines();
    Guarded([this] { OnHidden(); });
  } else if (!object_->IsDoomed()) {
    shown_ = true;
    if (!started_) Stage::Get().toStart_.emplace_back(this);
    Guarded([this] { OnShown(); });
  }
}

}  // namespace vx
