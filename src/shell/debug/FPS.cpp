#include "shell/debug/FPS.h"

#include <fmt/core.h>

#include "engine/ui/Label.h"

namespace vx {
namespace {

/// The weight of the newest frame.
constexpr float kSmoothing = 0.1f;

}  // namespace

void FPS::OnFrame(float dt) {
  smoothed_ = Lerp(smoothed_, dt, kSmoothing);
  Ref<Label>(object().Get<Label>())->text = fmt::format("{:.1f} ms ({:.0f} fps)", smoothed_ * 1000, 1 / smoothed_);
}

}  // namespace vx
