/*
 * Copies the tapped picture into the enlarged view and shows it; without a sprite the tap does
 * nothing.
 */
#include "modes/PictrueClick.h"

namespace vx {

void PictrueClick::OnPointerClick() {
  const Sprite& sprite = object().Get<Image>()->sprite;
  if (!sprite) return;
  showerImg->sprite = sprite;
  Vec2& size = showerImg->object().size;
  // Keeps the width and the proportions: a 400 by 300 picture in a width of 800 becomes 600 high.
  size.y = size.x * sprite.NativeSize().y / sprite.NativeSize().x;
  shower->SetActive(true);
}

}  // namespace vx
