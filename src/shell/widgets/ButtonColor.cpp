/*
 * Applies one look to the whole button; without a mask, each image needs its own sprite in the
 * list used, or at() throws.
 */
#include "shell/widgets/ButtonColor.h"

namespace vx {

void ButtonColor::SetLook(bool isGrey) {
  if (mask) return mask->SetActive(isGrey);
  for (std::size_t i = 0; i < btnImg.size(); ++i) btnImg[i]->sprite = (isGrey ? greybtn : normalbtn).at(i);
  if (btnText) btnText->style.outlineColor = btnText->style.shadowColor = isGrey ? grey : normal;
}

}  // namespace vx
