// A long vertical list beside a ScrollView, made of only as many row objects as fit in the view.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Object.h"

namespace vx {

class ScrollView;

/// The view and its content have their pivots at the top, so the content's height is how far the list is scrolled.
class UIScrollControl : public Component {
 public:
  using Fill = std::function<void(int row, Object& rowObject)>;

  /// Optional: a knob that travels the height of its parent.
  Ref<Object> scroll_bar;

  /// Opens with the upper edge of row `startRow` in the middle of the view.
  void OpenControl(const Template& rowTemplate, int count, float rowHeight, int startRow, Fill fill);
  void RefreshLayout();
  /// Places and fills one row again, if it is on an object.
  void RefreshIndex(int row);
  void Clear();
  void OnScrollRect();
  /// 0 is the top and 1 the bottom.
  void OnScrollBar(float value);

  /// The content's height that puts the upper edge of `row` in the middle of the view, as far as the top allows.
  float OffsetFor(int row) const;
  Object& content() const;
  const std::vector<Ref<Object>>& childList() const { return child_list; }

 private:
  bool Start();
  void PlaceBar(float value);

  Ref<ScrollView> scroll_rect;
  std::vector<Ref<Object>> child_list;
  Fill refresh_callBack;
  int total_count = 0;
  int cur_index = 0;  // the row on the first object
  float rect_high = 0;
  Vec2 start_content_size{};
};

}  // namespace vx
