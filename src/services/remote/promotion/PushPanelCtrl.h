// The cross-promotion panel at the foot of the screen. It fits itself to the number of its cells.
#pragma once

#include <functional>
#include <optional>

#include "engine/ui/Grid.h"
#include "services/remote/promotion/PushConfig.h"

namespace vx {

/// Where the sizes of the panel and its cells come from.
enum class SizeMode { Auto, Custom, Server };

/// The layout values in force.
struct PanelSettingData : PanelSetting {
  SizeMode sizeMode = SizeMode::Auto;
  Vec2 DesignSize{};      ///< of a cell before it is scaled
  float PanelHeight = 0;  ///< for Auto
};

class PushPanelCtrl : public Component {
 public:
  /// The parent of the cells.
  Object& contentGLG();

  /// The lowest edge, on the canvas, of what the panel must not cover as it rises on a tall screen; none when
  /// nothing stands in its way.
  std::function<std::optional<float>()> keepsClearOf;

 private:
  void OnShown() override { SetGridLayoutGroup(); }

  void FindContentList();
  void SetGridLayoutGroup();
  /// Narrows the panel around one to four cells; false for any other number.
  bool Setting_Insufficient();
  void Setting_Auto();
  void Setting_Custom();
  void Setting_Server() { Setting_Custom(); }
  void Resize(Vec2 size, Vec2 spacing);
  /// How far a panel of that height rises from the foot of the screen.
  float Rise(float height) const;
  Vec2 CanvasSize() const { return object().parent()->size; }

  Ref<Grid> contentList;
  int childCount = 0;
  PanelSettingData psd;
};

}  // namespace vx
