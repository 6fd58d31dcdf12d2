#include "local/Takeover.h"

#include "engine/scene/Stage.h"

namespace vx {

void Takeover::OnAttached() { object().layer = kLayer; }

void Takeover::OnFrame(float) {
  HoldGame();
  if (Input::For(object()).WentDown(Key::Back)) onBackKey.Raise();
}

void Takeover::OnHidden() { Stage::Get().suspended = false; }

// Renewed in every frame, since what lies below may capture the input, or be another takeover that ends.
void Takeover::HoldGame() {
  Stage::Get().suspended = true;
  Stage::Get().input.Capture(object());
}

}  // namespace vx
