#include "core/device/CanvasScale.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace vx {
namespace {

constexpr float kDesignedAspect = Viewport::kReferenceSize.x / Viewport::kReferenceSize.y;
/// A screen that is this much wider fits the height fully.
constexpr float kBlendRange = 0.0104166865f;

}  // namespace

float CanvasScale::MatchFor(float aspect) { return std::max(0.0f, (aspect - kDesignedAspect) / kBlendRange); }

void CanvasScale::OnCreated() {
  Viewport& viewport = Stage::Get().viewport;
  viewport.match = MatchFor(static_cast<float>(viewport.screen.width) / static_cast<float>(viewport.screen.height));
}

}  // namespace vx
