/*
 * Hides book and mat at the start; the mat's bounce fills the opening wait exactly, and the book
 * fades in with the buttons.
 */
#include "shell/home/StartAnim_theme1.h"

namespace vx {
namespace {

constexpr float kBookFadeTime = 0.3f;

}  // namespace

void StartAnim_theme1::OnIntroBegins() {
  book->color = kClearBlack;
  round->SetScale(0);
  ScaleTo(round, 1, kOpeningTime).Ease(Ease::OutBounce);
}

void StartAnim_theme1::OnGrowIn() { ColorTo(book, kWhite, kBookFadeTime); }

}  // namespace vx
