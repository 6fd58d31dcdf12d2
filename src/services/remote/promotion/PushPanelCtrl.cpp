#include "services/remote/promotion/PushPanelCtrl.h"

#include <algorithm>

#include "services/remote/promotion/PushManager.h"

namespace vx {
namespace {

constexpr const char* kContentList = "ContentList";
constexpr float kAutoSpacing = 0.1f;
/// On a screen taller than the design, the panel rises by a share of the extra height.
constexpr float kDesignHeight = 1920;
constexpr float kRise = 0.25f;
/// Left at least between the risen panel and what it keeps clear of.
constexpr float kClearance = 12;

/// For two, three and four cells.
constexpr struct {
  float widthShare;  ///< of the canvas
  float cellsWidth;
  float gapShare;  ///< of what the cells leave free
} kNarrowLayouts[]{{0.66f, 440, 1}, {0.78f, 660, 0.5f}, {1, 880, 0.33f}};

}  // namespace

Object& PushPanelCtrl::contentGLG() {
  if (!contentList) FindContentList();
  return contentList->object();
}

void PushPanelCtrl::FindContentList() {
  Object* list = object().Find(kContentList);
  if (!list) list = &object().AddChild(kContentList);
  contentList = list->Get<Grid>() ? list->Get<Grid>() : &list->Add<Grid>(1, Vec2{});
}

void PushPanelCtrl::SetGridLayoutGroup() {
  const PushManager& manager = PushManager::Instance();
  if (manager.ShowedCount() == childCount) return;
  childCount = manager.ShowedCount();
  psd = manager.GetPanelSettingData();
  if (Setting_Insufficient()) return;
  switch (psd.sizeMode) {
    case SizeMode::Server: return Setting_Server();
    case SizeMode::Custom: return Setting_Custom();
    case SizeMode::Auto: return Setting_Auto();
  }
}

bool PushPanelCtrl::Setting_Insufficient() {
  if (childCount < 1 || childCount > std::ssize(kNarrowLayouts) + 1) return false;
  const float height = psd.sizeMode == SizeMode::Auto ? psd.PanelHeight : psd.PanelSize.y;
  if (childCount == 1) {
    Resize({psd.DesignSize.x, height}, {});
  } else {
    const auto& layout = kNarrowLayouts[childCount - 2];
    const float width = layout.widthShare * CanvasSize().x;
    Resize({width, height}, {(width - layout.cellsWidth) * layout.gapShare, psd.CellSpacing.y});
  }
  return true;
}

void PushPanelCtrl::Setting_Auto() { Resize({CanvasSize().x, psd.PanelHeight}, Vec2(kAutoSpacing * psd.PanelHeight)); }

void PushPanelCtrl::Setting_Custom() { Resize({CanvasSize().x, psd.PanelSize.y}, psd.CellSpacing); }

float PushPanelCtrl::Rise(float height) const {
  const float rise = std::max(0.0f, (CanvasSize().y - kDesignHeight) * kRise);
  const std::optional<float> edge = keepsClearOf ? keepsClearOf() : std::nullopt;
  if (!edge) return rise;
  // Where it would cover them, it stays at the foot, in the banner's place, and leaves no empty strip below.
  const float foot = object().parent()->CanvasPose().ToCanvas({0, -CanvasSize().y / 2}).y;
  return foot + rise + height + kClearance <= *edge ? rise : 0;
}

void PushPanelCtrl::Resize(Vec2 size, Vec2 spacing) {
  object().size = size;
  object().position = {0, (size.y - CanvasSize().y) / 2 + Rise(size.y)};

  Object& list = contentGLG();
  list.size.x = size.x;
  list.pivot.y = 1;
  list.position = {0, size.y / 2};
  contentList->pitch = psd.DesignSize + spacing;
  // The extra unit keeps a row that fits exactly from being lost to rounding.
  contentList->columns = std::clamp(static_cast<int>((size.x + spacing.x + 1) / contentList->pitch.x), 1, childCount);
  contentList->Arrange();
}

}  // namespace vx
