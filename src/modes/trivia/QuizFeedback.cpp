/*
 * Shows a quiz's progress as a row of lamps and reacts to each answer with the mascot, a flash and
 * an effect. ShowQuestion must come first, since it picks the lamp that the verdict then colours.
 */
#include "modes/trivia/QuizFeedback.h"

#include <algorithm>

namespace vx {
namespace {

constexpr float kLampGap = 6;
constexpr float kFlashTime = 0.6f;
constexpr float kSwell = 1.3f;
constexpr float kSettleTime = 0.35f;

}  // namespace

void QuizFeedback::ShowQuestion(int number, int count) {
  mascot->sprite = thinking;
  const int shown = std::clamp(count, 1, static_cast<int>(lamps.size()));
  // More questions than lamps share the last one: with 10 lamps, question 12 of 12 lights the
  // tenth.
  const int current = std::clamp(number, 1, shown) - 1;
  const float pitch = track->size.x / static_cast<float>(shown);
  for (int i = 0; i < std::ssize(lamps); ++i) {
    Image& lamp = *lamps[i];
    lamp.object().SetActive(i < shown);
    lamp.object().size.x = pitch - kLampGap;
    // Centred on the track: at width 300 with 5 lamps the pitch is 60, and they stand at -120,
    // -60, 0, 60 and 120.
    lamp.object().position.x = pitch * (static_cast<float>(i) + 0.5f) - track->size.x / 2;
    // Lamps before the current one keep the verdict they were given.
    if (i >= current) {
      lamp.sprite = lampSprites[i == current ? Asked : Coming];
    } else if (!asked_) {
      // A run that is taken up again does not know how its earlier questions went.
      lamp.sprite = lampSprites[Earlier];
    }
  }
  asked_ = lamps[current];
}

void QuizFeedback::ShowRight(const Object& option) {
  stars->object().SetCanvasPosition(option.CanvasPosition());
  stars->Play();
  ShowVerdict(Right, cheering, rightFlash);
}

void QuizFeedback::ShowWrong() {
  shudder->Play();
  ShowVerdict(Wrong, sad, wrongFlash);
}

void QuizFeedback::ShowVerdict(Lamp lamp, const Sprite& mood, Color color) {
  asked_->sprite = lampSprites[lamp];
  mascot->sprite = mood;
  for (Object* swelling : {&asked_->object(), &mascot->object()}) {
    swelling->SetScale(kSwell);
    ScaleTo(*swelling, 1, kSettleTime).Ease(Ease::OutBack);
  }
  // Restores the full colour that the last fade took away.
  flash->color = color;
  FadeTo(flash, 0, kFlashTime);
}

}  // namespace vx
