/*
 * Joins the target's object, then measures a single underscore to learn how many the target's
 * width takes.
 */
#include "shell/widgets/UnderLineText.h"

#include <cmath>

namespace vx {

// lrint rounds halves to the even number.
int UnderLineText::UnderscoresFor(float textWidth, float underscoreWidth) {
  // 85 over 10 is 8.5, rounds to 8 and gives 9.
  return static_cast<int>(std::lrint(textWidth / underscoreWidth)) + 1;
}

void UnderLineText::OnShown() {
  if (!targetText) return;
  object().SetParent(targetText->object());
  object().SetScale(1);
  const Ref<Label> line = object().Get<Label>();
  line->text = "_";
  line->text.assign(UnderscoresFor(targetText->PreferredWidth(), line->PreferredWidth()), '_');
}

}  // namespace vx
