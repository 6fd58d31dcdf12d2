/*
 * Plays the intro as one routine that awaits its stages in turn and ends with StartGame's offer.
 * ClearScreen records the scales and the letters' places before it changes them, and the later
 * stages animate back to these records by index. The theme's hooks run between the stages without
 * being awaited, so what they start goes on alongside.
 */
#include "shell/home/StartAnim.h"

#include <algorithm>

#include "platform/Platform.h"
#include "shell/home/StartGame.h"
#include "shell/popups/PanelManager.h"

namespace vx {
namespace {

constexpr float kUnrollTime = 0.2f;

constexpr float kDropHeight = 1150;
constexpr float kDropTime = 0.35f;
constexpr float kDropOvershoot = 1.2f;
constexpr float kLetterInterval = 0.2f;

constexpr float kGrowTime = 0.35f;
constexpr float kLastGrowTime = 0.25f;
constexpr float kGrowOvershoot = 1.1f;
constexpr float kGrowInterval = 0.1f;

}  // namespace

Routine StartAnim::Intro() {
  ClearScreen();
  OnIntroBegins();
  co_await Seconds(kOpeningTime);
  co_await UnrollRibbon();
  co_await DropLetters();
  OnLettersLanded();
  co_await Seconds(kLetterInterval);
  OnGrowIn();
  co_await GrowIn();
  // The gear takes taps before the last button has grown, and the manager would refuse the offer over its panel.
  while (PanelManager::single->activePanel) co_await NextFrame();
  over_ = true;
  StartGame::_instance->ShowOffer();
}

void StartAnim::ClearScreen() {
  for (const Ref<Object>& thing : things) {
    scale.push_back(thing->scale.x);
    thing->SetScale(0);
  }
  ribbon->fill = 0;
  ribbonText->opacity = 0;

  // On a device whose tallness is 1.2 times that of ScreenSize() the letters start 1380 higher
  // instead of 1150; a ratio below 1 still gives 1150.
  const float lift = kDropHeight * std::max(1.0f, Platform::Get().device.screen.Tallness() / ScreenSize().Tallness());
  for (std::size_t i = 0; i < alpImg.size(); ++i) {
    Object& letter = *alpImg[i];
    letterPlaces_.push_back(letter.position);
    // Placed at the foot of the landed letter, so this must come before the letter is lifted.
    // There must be an entry for each letter.
    particals[i]->object().position = letter.position - Vec2{0, letter.size.y / 2};
    letter.position.y += lift;
  }
}

Routine StartAnim::UnrollRibbon() {
  co_await FillTo(ribbon, 1, kUnrollTime).Ease(Ease::Linear);
  // Not awaited, so the first letter drops while the text is still fading in.
  FadeGroupTo(ribbonText, 1, kUnrollTime);
}

Routine StartAnim::DropLetters() {
  for (std::size_t i = 0; i < alpImg.size(); ++i) {
    // The next letter starts 0.2 seconds into this one's 0.35, so the drops overlap.
    MoveTo(alpImg[i], letterPlaces_[i], kDropTime).Ease(Ease::OutBack, kDropOvershoot);
    co_await Seconds(kLetterInterval);
    particals[i]->Play();
  }
}

Routine StartAnim::GrowIn() {
  co_await EndOfFrame();
  for (std::size_t i = 0; i < things.size(); ++i) {
    const bool isLast = i + 1 == things.size();
    // An empty reference is skipped but still takes up its interval.
    if (things[i]) ScaleTo(things[i], scale[i], isLast ? kLastGrowTime : kGrowTime).Ease(Ease::OutBack, kGrowOvershoot);
    if (!isLast) co_await Seconds(kGrowInterval);
  }
}

}  // namespace vx
