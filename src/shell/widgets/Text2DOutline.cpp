/*
 * Copies its fields into the label beside it when OnShown runs; a gradient's top replaces the
 * label's own color, and without a gradient or shadow those style values are left as they were.
 */
#include "shell/widgets/Text2DOutline.h"

#include "engine/ui/Label.h"
#include "platform/Log.h"

namespace vx {

void Text2DOutline::OnShown() {
  auto* label = object().Get<Label>();
  if (!label) return Log::Error("No Graphic Component !");
  TextStyle& style = label->style;
  style.outlineColor = outlineColor;
  style.outlineWidth = outlineWidth;
  if (textGradient) {
    label->color = textGradient->top;
    style.bottomColor = textGradient->bottom;
  }
  if (bUseShadow) {
    style.shadowColor = shadowOutlineColor;
    style.shadowOffset = shadowOutlineOffset;
    style.shadowWidth = shadowOutlineWidth;
  }
}

}  // namespace vx
