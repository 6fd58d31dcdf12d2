// A window onto a larger child, moved by dragging or the wheel. Content that fits rests at the top left.
#pragma once

#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace vx {

class ScrollView : public Component {
 public:
  Ref<Object> content;
  /// Raised once in each frame in which the content has moved, whoever moved it.
  Event<> onScrolled;

  /// 1 is the top and 0 the bottom.
  float VerticalPosition() const;
  void SetVerticalPosition(float position);

  /// The finger comes down, which stops a glide, and lifts, which starts one.
  void Grab();
  void LetGo() { held_ = false; }
  void ScrollBy(Vec2 canvasDistance);

 private:
  void OnAttached() override;
  void OnLateFrame() override;
  /// Where the content's position may lie.
  Rect Range() const;
  void Place(Vec2 position);

  Vec2 lastPosition_{};
  Vec2 velocity_{};
  bool held_ = false;
};

}  // namespace vx
