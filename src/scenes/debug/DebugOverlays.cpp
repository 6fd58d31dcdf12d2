#include "scenes/debug/DebugOverlays.h"

#include <algorithm>

#include "core/state/GameData.h"
#include "engine/scene/Stage.h"
#include "engine/ui/ScrollView.h"
#include "scenes/kit/Kit.h"
#include "shell/debug/ErrorDisplay.h"
#include "shell/debug/FPS.h"
#include "shell/debug/LogView.h"

namespace vx {
namespace {

/// Over the banner, and under the adverts that fill the screen.
constexpr int kLayer = 45;
/// The night blue of the game's notices, nearly opaque so that the lines stay legible over any scene.
constexpr Color kPanelColor = Color::Hex(0x1d1545, 0.94f);

ui::Node Overlay(Object& root, std::string name) {
  const ui::Node overlay = ui::Group(root, std::move(name));
  overlay->layer = kLayer;
  return overlay;
}

/// Text of any size that starts at the top left of its place.
ui::Node Printout(Object& parent, float fontSize, Color color) {
  const ui::Node label = ui::Label(parent, "", fontSize, {}).Colored(color).Aligned(Align::Left).Pivot(0, 1);
  label.As<Label>().style.verticalAlign = VerticalAlign::Top;
  return label;
}

/// Places it by screen pixels from the top left.
ui::Node OnPixels(ui::Node node, Vec2 corner, Vec2 size) {
  const Viewport& viewport = Stage::Get().viewport;
  node->position = viewport.ScreenToCanvas(corner + size / 2.0f);
  return node.Size(size.x, size.y).Scale(1 / viewport.PixelsPerUnit());
}

Object& BuildLogView(Object& root) {
  constexpr Vec2 kWindow{956, 700};
  const ui::Node overlay = Overlay(root, "LogView");
  auto& log = overlay.Add<LogView>();

  const ui::Node panel = ui::Picture(overlay, "ui/box").Size(1020, 880).AtTop(0, 640).Colored(kPanelColor);
  log.panel = panel.Hidden();
  panel->takesTaps = true;
  const ui::Node view = ui::Group(panel, "ScrollView").Size(kWindow.x, kWindow.y).At(0, 65);
  const ui::Node content = ui::Group(view, "Content").Pivot(0, 1).At(-kWindow.x / 2, kWindow.y / 2);
  log.Content = view.Add<ScrollView>().content = content;
  log.Message = Printout(content, 34, kWhite);
  log.Message->style.lineSpacing = 6;  // up to the line height by which the log view scrolls
  ui::Button(panel, "Clear", "Clear", Tint::Red, {240, 110}).At(0, -365).OnTap(log, &LogView::Clear);

  // Over the end of the banner, the one place that no scene, toast or popup uses.
  log.button = ui::Button(overlay, "OnShowButtonClick", "", Tint::Grey, {144, 132})
                   .AtBottom(ui::Screen().max.x - 84, ui::kBannerHeight / 2)
                   .OnTap(log, &LogView::OnShowButtonClick);
  return overlay;
}

void BuildErrorDisplay(Object& root) {
  constexpr float kFontPixels = 30;
  constexpr Vec2 kWindow{200, 200};
  constexpr Vec2 kClearCorner{50, 1130};
  constexpr Vec2 kClearSize{130, 70};
  auto& display = Overlay(root, "ErrorDisplay").Add<ErrorDisplay>();
  const ui::Node overlay = ui::Group(display.object(), "Overlay");
  display.overlay = overlay.Hidden();

  const ui::Node window = OnPixels(ui::Group(overlay, "Window"), {0, 0}, kWindow);
  window->clips = true;
  display.text = Printout(window, kFontPixels, Color::Hex(0xff0000))
                     .Size(kWindow.x, 0)
                     .Wrapped()
                     .At(-kWindow.x / 2, kWindow.y / 2);

  // On a screen too short for its usual place, the button stands on the banner.
  const Viewport& viewport = Stage::Get().viewport;
  const float bannerTop = static_cast<float>(viewport.screen.height) - ui::kBannerHeight * viewport.PixelsPerUnit();
  const Vec2 corner{kClearCorner.x, std::min(kClearCorner.y, bannerTop - kClearSize.y)};
  const ui::Node clear = OnPixels(ui::Slab(overlay, "Clear", Tint::Grey, {}), corner, kClearSize);
  ui::Label(clear, "<size=30>Clear</size>", kFontPixels, clear->size).Colored(kWhite).At(0, ui::FaceOf(clear));
  clear.OnTap(display, &ErrorDisplay::Clear);
}

void BuildFrameRate(Object& root) {
  constexpr float kShareOfHeight = 0.02f;
  const Rect screen = ui::Screen();
  const ui::Node label = Printout(root, screen.Size().y * kShareOfHeight, kWhite).Named("FPS").With<FPS>().Hidden();
  label.At(screen.min.x, screen.max.y)->layer = kLayer;
}

}  // namespace

Object& BuildDebugOverlays(Object& root) {
  if (GameData::TestMode) {
    BuildErrorDisplay(root);
    BuildFrameRate(root);
  }
  return BuildLogView(root);
}

}  // namespace vx
