#include "riddle/level/LayoutAdaptive.h"

#include "engine/scene/Stage.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "riddle/level/LetterMode.h"
#include "services/ads/ADController.h"

namespace vx {
namespace {

// As shares of the screen's height: the free band under the lowest area, and the least gap above the banner.
constexpr float posY = 0.111979164f;
constexpr float kLeastGap = 0.005f;
constexpr float kLiftWithoutScaling = 50;
constexpr float kEditorBannerHeight = 138;

}  // namespace

LayoutAdaptive::Fit LayoutAdaptive::FitFor(ScreenSize screen, float panelHeight) {
  const float shortfall = kLeastGap - (posY - panelHeight / screen.height);
  if (shortfall <= 0) return {};
  const float lift = shortfall * Viewport::kReferenceSize.y;
  const bool isWide = screen.height * 9 < screen.width * 16;
  return {lift, isWide && lift > kLiftWithoutScaling ? 1 - shortfall : 1};
}

void LayoutAdaptive::SetLayout() {
  const float panelHeight =
      Platform::Get().device.isEditor ? kEditorBannerHeight : ADController::_instance->GetBannerHeight();
  const auto [lift, scale] = FitFor(Stage::Get().viewport.screen, panelHeight);
  if (lift == 0) return;
  Log::Info("The level's layout is lifted by {}", lift);
  for (const Ref<Object>& area : {KeyArea, ValueArea, ItemArea}) area->position.y += lift;
  if (scale == 1) return;
  PictureArea->position.y += lift;
  // Every level start puts the areas back to full size first.
  LetterMode::onResetLevel.Join(*this, [this, shrunk = scale] {
    PictureArea->SetScale(shrunk);
    KeyArea->SetScale(shrunk);
  });
}

}  // namespace vx
