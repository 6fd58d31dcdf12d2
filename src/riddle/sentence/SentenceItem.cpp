/*
 * Measures a word at the font size of the width table, then scales the label, face and placeholder
 * to the label's own font size.
 */
#include "riddle/sentence/SentenceItem.h"

#include <algorithm>

#include "riddle/sentence/SentenceLayout.h"
#include "riddle/sentence/TextFontSize.h"

namespace vx {

void SentenceItem::SetValue(const std::string& svalue) {
  value = svalue;
  sizeX = 0;
  // The width of 0 tells the layout that this box holds no word.
  if (value.empty()) return;

  vText->text = value;
  // A box is at least as wide as high: a text of 40 plus 50 gives 90, raised to 115.
  sizeX = std::max(TextFontSize::GetSentenceSize(value, vText->style.font) + extend_x, height);
  const float scale = vText->style.size / TextFontSize::kTableFontSize;
  const Vec2 box{sizeX, height};
  vText->object().size = (box - Vec2{extend_x, 0}) * scale;
  colorImg->object().size = object().size = box * scale;
  backImg->object().size = (box + offsize) * scale;
}

void SentenceItem::OnClick() { Ref<SentenceLayout>(object().GetInParents<SentenceLayout>())->onItemClick.Raise(*this); }

}  // namespace vx
