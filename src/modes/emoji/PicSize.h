// Sizes the emoji picture's frame by the screen's shape.
#pragma once

#include "engine/scene/Object.h"

namespace vx {

class PicSize : public Component {
 public:
  struct Layout {
    Vec2 position;
    Vec2 framework;
    Vec2 whiteback;
    Vec2 lefttext;
    Vec2 righttext;
  };

  Ref<Object> framework;
  Ref<Object> whiteback;  ///< the sheet inside it
  Ref<Object> lefttext;
  Ref<Object> righttext;

  /// `ratio` is the screen's height over its width.
  static Layout LayoutFor(float ratio);

 private:
  void OnShown() override;
};

}  // namespace vx
