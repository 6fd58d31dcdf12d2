#include "riddle/level/QuestionText.h"

#include "core/language/ArabicText.h"
#include "core/language/LanguageText.h"

namespace vx {
namespace {

constexpr float kFadeTime = 0.3f;

}  // namespace

void QuestionText::InitQuestionNTip(const std::string& question) {
  if (IsArabic() && Qtext->style.align == Align::Left) Qtext->style.align = Align::Right;
  // Wrapped at the label's own width, which a wider screen widens, and where the language allows a break.
  LanguageText::ShowQuestion(*Qtext, IsArabic() ? ShapeArabic(question) : question);
}

void QuestionText::resetquestion() {
  FadeTo(Qtext, 0, kFadeTime).OnComplete([this] { FadeTo(Qtext, 1, kFadeTime); });
  FadeTo(Qttext, 0, kFadeTime).OnComplete([this] {
    Qttext->object().SetActive(false);
    Qttext->color.a = 1;
  });
}

}  // namespace vx
