/*
 * A tap goes to the controller to be judged, and the `isWin` that it leaves behind decides which
 * repeating call blinks the button.
 */
#include "riddle/choice/SpecialOption.h"

#include "core/device/AudioManager.h"
#include "riddle/choice/SpecialTriviaCtrl.h"

namespace vx {
namespace {

constexpr float kFlashInterval = 0.15f;
/// An odd number, so that the verdict stays.
constexpr int kFlashes = 5;

}  // namespace

void SpecialOption::InitOption(const std::string& text) {
  OptionButton::InitOption(text);
  // A flash still running from the last question would recolour the new answer.
  CancelCalls();
  scount = 0;
  active = true;
}

void SpecialOption::OnPointerClick() {
  if (active && SpecialTriviaCtrl::single->TakesChoices()) OnClickOption();
}

void SpecialOption::OnClickOption() {
  // Must come first, as it sets the `isWin` that the next line reads.
  SpecialTriviaCtrl::single->Check(*this);
  SpecialTriviaCtrl::single->isWin ? SetRight() : SetWrong();
}

void SpecialOption::SetRight() {
  AudioManager::PlaySound(AudioManager::ins);
  active = false;
  CallEvery(0, kFlashInterval, &SpecialOption::GreenFlash);
}

void SpecialOption::SetWrong() {
  active = false;
  CallEvery(0, kFlashInterval, &SpecialOption::RedFlash);
}

void SpecialOption::RedFlash() {
  if (scount % 2 == 1) AudioManager::PlaySound(AudioManager::fail);
  Flash(Look::Wrong);
}

// Counts 0, 2 and 4 show the verdict, 1 and 3 the open look. The fifth call ends the repeat, so
// the verdict stays.
void SpecialOption::Flash(Look verdict) {
  SetLook(scount % 2 == 0 ? verdict : Look::Open);
  if (++scount == kFlashes) CancelCalls();
}

}  // namespace vx
