/*
 * Shows the retry and home buttons with a fade and a pulse, and hides the item bar for as long as
 * they are up. Hiding puts the bar and the clock's sorting back.
 */
#include "modes/trivia/FailButton.h"

#include "core/device/AudioManager.h"
#include "modes/common/Clock.h"
#include "modes/trivia/TriviaModeCtrl.h"
#include "modes/trivia/TriviaSuccessPanel.h"
#include "shell/coins/CoinPanel.h"
#include "shell/transition/CutAnim.h"

namespace vx {
namespace {

constexpr float kPulseScale = 1.05f;
constexpr float kPulseTime = 1.2f;
constexpr float kFadeInTime = 0.5f;

}  // namespace

void FailButton::OnShown() {
  // A pulse killed midway leaves an odd scale, and the next one would start from there.
  retry->SetScale(1);
  tween = ScaleTo(retry, kPulseScale, kPulseTime).Ease(ease).Loops(Tween::kForever);
  daoju->SetActive(false);
  object().opacity = 0;
  FadeGroupTo(*this, 1, kFadeInTime);
  CoinPanel::single->SetNormalSorting();
}

void FailButton::OnHidden() {
  // An object being destroyed leaves the others alone, as they may be going too.
  if (object().IsDoomed()) return;
  daoju->SetActive(true);
  Clock::single->SetNormalSorting();
  tween.Kill();
}

void FailButton::TryAgain() {
  TriviaSuccessPanel::single->ClearQA();
  // This runs OnHidden, so the bar is back before the new round starts.
  object().SetActive(false);
  TriviaModeCtrl::single->InitTrivia();
  AudioManager::PlaySound(AudioManager::playbtnclick);
}

void FailButton::Home() {
  CutAnim::single->LoadScene_Start();
  AudioManager::PlayClick();
}

}  // namespace vx
