// Gives the label on its object an outline, and optionally a gradient and a shadow.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace vx {

class Text2DOutline : public Component {
 public:
  struct Gradient {
    Color top;
    Color bottom;
  };

  Color outlineColor = kBlack;
  float outlineWidth = 0;
  std::optional<Gradient> textGradient;
  bool bUseShadow = false;
  Vec2 shadowOutlineOffset{};
  Color shadowOutlineColor = kBlack;
  float shadowOutlineWidth = 0;

 private:
  void OnShown() override;
};

}  // namespace vx
