/*
 * Captures input for its object while that is shown, and raises onPressed when the back key goes
 * down.
 */
#include "shell/widgets/BackKey.h"

#include "engine/scene/Stage.h"

namespace vx {

void BackKey::OnShown() { Stage::Get().input.Capture(object()); }

void BackKey::OnHidden() { Stage::Get().input.Release(object()); }

void BackKey::OnFrame(float /*dt*/) {
  if (Input::For(object()).WentDown(Key::Back)) onPressed.Raise();
}

}  // namespace vx
