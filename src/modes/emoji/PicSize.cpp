/*
 * Picks one of two fixed layouts by how tall the screen is, and writes it to the frame, the sheet
 * and the two words when shown.
 */
#include "modes/emoji/PicSize.h"

#include "platform/Platform.h"

namespace vx {
namespace {

constexpr float kTallAbove = 1.9f;
constexpr PicSize::Layout kTall{{0, 330}, {992, 563}, {954, 510}, {-178, -185}, {178, -185}};
constexpr PicSize::Layout kUsual{{0, 360}, {992, 448}, {954, 408}, {-178, -160}, {169, -160}};

}  // namespace

// The bound itself is not tall: a ratio of 1.9 gets kUsual, 2.0 gets kTall.
PicSize::Layout PicSize::LayoutFor(float ratio) { return ratio > kTallAbove ? kTall : kUsual; }

void PicSize::OnShown() {
  const Layout layout = LayoutFor(Platform::Get().device.screen.Tallness());
  object().position = layout.position;
  framework->size = layout.framework;
  whiteback->size = layout.whiteback;
  lefttext->position = layout.lefttext;
  righttext->position = layout.righttext;
}

}  // namespace vx
