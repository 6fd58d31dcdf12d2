/*
 * Builds an empty SentenceLayout and gives it the function that makes its word boxes. The use
 * decides how a box looks and whether it takes taps; the words themselves are not set here.
 */
#include "scenes/result/WordBoxes.h"

#include "core/language/ArabicText.h"
#include "core/state/GameCommon.h"
#include "riddle/sentence/SentenceLayout.h"
#include "riddle/sentence/TextFontSize.h"
#include "shell/widgets/TextFont.h"

namespace vx {
namespace {

Object& BuildWordBox(Object& parent, const Theme& theme, WordBoxUse use) {
  const bool isSolved = use == WordBoxUse::Solved;
  const ui::Node box = ui::Group(parent, "SentenceItem");
  auto& item = box.Add<SentenceItem>();
  item.greenImg = ui::Art("tile", Tint::Green);
  item.redImg = ui::Art("tile", Tint::Red);
  // A solved box has green as its normal look too, so going back to normal doesn't change it.
  item.normalImg = isSolved ? item.greenImg : ui::Art("tile", Tint::Cream);
  item.offsize = -8;
  item.backImg = ui::Picture(box, "ui/box").Colored(theme.well).Hidden();

  const ui::Node face = ui::Picture(box, item.normalImg).Size(item.height, item.height);
  const ui::Node word = ui::Label(face, "", TextFontSize::kTableFontSize, {}).At(0, ui::FaceOf(face));
  item.colorImg = face;
  item.vText = word;
  // The box is sized by its font before the label's first frame.
  item.vText->style.font = TextFont::FontOf(GameCommon::language());
  if (isSolved) {
    word.Colored(kWhite).Outlined(LipOf(Tint::Green));
  } else {
    // Only a played box gets a tap handler.
    face.Named("Word").OnTap(item, &SentenceItem::OnClick);
  }
  return box;
}

}  // namespace

ui::Node BuildWordBoxes(Object& parent, const Theme& theme, WordBoxUse use, float width) {
  const ui::Node rows = ui::Group(parent, "SentenceLayout");
  auto& layout = rows.Add<SentenceLayout>();
  layout.xMax = width;
  layout.dx = 8;
  layout.dy = 128;
  layout.direction = ReadingDirection();
  // `theme` is held by reference and read whenever a box is made, so it must outlive the rows.
  // `use` is copied.
  layout.sentenceItem = [&theme, use](Object& under) -> Object& { return BuildWordBox(under, theme, use); };
  return rows;
}

}  // namespace vx
