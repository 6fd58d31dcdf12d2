/*
 * Moves a few row objects along a content area sized for the whole list. OpenControl spawns them
 * and OnScrollRect works out from the content's height which row comes first. Object i holds row
 * cur_index + i, and when cur_index changes the same objects are placed and filled again through
 * the callback.
 */
#include "engagement/ranking/UIScrollControl.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ScrollView.h"
#include "platform/Log.h"

namespace vx {
namespace {

/// Empty rows below the last.
constexpr int del_Count = 3;
/// Row objects beyond those in view, above and below.
constexpr int kReserve = 1;

}  // namespace

bool UIScrollControl::Start() {
  if (scroll_rect) return true;
  ScrollView* view = object().Get<ScrollView>();
  if (!view || !view->content) return false;
  scroll_rect = view;
  // Taken once, before OpenControl enlarges the content; from then on it serves as the height of
  // the view.
  start_content_size = content().size;
  view->onScrolled.Join(*this, &UIScrollControl::OnScrollRect);
  return true;
}

Object& UIScrollControl::content() const { return *scroll_rect->content; }

float UIScrollControl::OffsetFor(int row) const {
  // With rows of 135 and a view of 1080, row 100 gives 13500 - 540 = 12960, while row 3 would give
  // -135 and stays at 0.
  return std::max(0.0f, rect_high * static_cast<float>(row) - start_content_size.y / 2);
}

void UIScrollControl::OpenControl(const Template& rowTemplate, int count, float rowHeight, int startRow, Fill fill) {
  if (!Start()) return Log::Error("ScrollRect组件错误");  // "no scroll view"
  // With no row objects left, a scroll event raised during the resizing below returns at once.
  Clear();
  const float viewHeight = start_content_size.y;
  rect_high = rowHeight;
  content().size.y = std::max(viewHeight, static_cast<float>(count + del_Count) * rowHeight);
  // This also ends a glide.
  scroll_rect->SetVerticalPosition(1);
  // Comes after the jump to the top, which would otherwise undo it.
  content().position.y = OffsetFor(startRow);
  if (!rowTemplate) return Log::Error("参数有误,_temp_obj == null");  // "no template"

  const bool hasRows = count > 0 && rowHeight > 0 && viewHeight > 0;
  // A view of 1000 with rows of 135 needs 8 objects, plus one in reserve at either end: 10.
  const int visible = hasRows ? static_cast<int>(std::ceil(viewHeight / rowHeight)) + 2 * kReserve : 0;
  if (scroll_bar) scroll_bar->SetActive(hasRows && count > visible);
  for (int i = 0; i < std::min(count, visible); ++i) {
    Object& row = content().Spawn(rowTemplate);
    row.name = fmt::format("cell_{}", i);
    child_list.emplace_back(row);
  }
  total_count = count;
  refresh_callBack = std::move(fill);
  // No first row can be -1, so the call below is sure to fill the objects.
  cur_index = -1;
  OnScrollRect();
}

void UIScrollControl::RefreshLayout() {
  for (int i = 0; i < std::ssize(child_list); ++i) RefreshIndex(cur_index + i);
}

void UIScrollControl::RefreshIndex(int row) {
  // With cur_index 20 and 10 objects, only rows 20 to 29 pass.
  if (row < cur_index || row >= cur_index + std::ssize(child_list)) return;
  Object& rowObject = *child_list[row - cur_index];
  rowObject.position = {0, -rect_high * (static_cast<float>(row) + 0.5f)};
  refresh_callBack(row, rowObject);
}

void UIScrollControl::OnScrollRect() {
  if (child_list.empty()) return;
  PlaceBar(1 - scroll_rect->VerticalPosition());
  const int topRow = static_cast<int>(content().position.y / rect_high);
  // At height 1350 the top row is 10 and the first object takes row 9. The upper bound keeps the
  // last object on the last row; it cannot be negative, as no more objects than rows are spawned.
  const int first = std::clamp(topRow - kReserve, 0, total_count - static_cast<int>(child_list.size()));
  // The new value must be stored before RefreshLayout, which counts from cur_index.
  if (std::exchange(cur_index, first) != first) RefreshLayout();
}

void UIScrollControl::OnScrollBar(float value) {
  scroll_rect->SetVerticalPosition(1 - value);
  OnScrollRect();
}

void UIScrollControl::PlaceBar(float value) {
  // In a parent 500 high, a knob of 100 runs from 200 at the top to -200 at the bottom.
  if (scroll_bar) scroll_bar->position.y = (0.5f - value) * (scroll_bar->parent()->size.y - scroll_bar->size.y);
}

void UIScrollControl::Clear() {
  for (const Ref<Object>& row : std::exchange(child_list, {})) row->Destroy();
  refresh_callBack = {};
  PlaceBar(0);
}

}  // namespace vx
