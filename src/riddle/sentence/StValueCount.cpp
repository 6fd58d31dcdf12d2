/*
 * Colours a row of lanterns from the slot types and blinks them for a verdict. slots_ is the
 * shared state: SetLanterns replaces it, and each step of a blink reads it again through Light.
 */
#include "riddle/sentence/StValueCount.h"

#include <algorithm>

#include "core/device/AudioManager.h"

namespace vx {
namespace {

constexpr float kBlinkInterval = 0.15f;
/// An odd number, so that the verdict stays.
constexpr int kBlinkSteps = 5;

}  // namespace

void StValueCount::SetFullCount(int count) {
  StopRoutines();
  row->columns = count;
  for (int i = 0; i < std::ssize(lanterns); ++i) lanterns[i]->object().SetActive(i < count);
  slots_.assign(count, AnswerType::Empty);
  OnNormal();
}

void StValueCount::SetLanterns(const std::vector<AnswerType>& slots) {
  slots_ = slots;
  Light(empty, normal);
}

// Does not stop a blink that is running; WrongAnim allows for this at its end.
void StValueCount::OnNormal() {
  Back(nullptr);
  Light(empty, normal);
}

// A new verdict ends the running one, as two routines would repaint each other's lanterns.
void StValueCount::OnWrong() {
  StopRoutines();
  StartRoutine(&StValueCount::WrongAnim);
}

void StValueCount::OnComplete() {
  StopRoutines();
  StartRoutine(&StValueCount::CompleteAnim);
}

Routine StValueCount::WrongAnim() {
  for (int step = 0; step < kBlinkSteps; ++step) {
    const bool isLit = step % 2 == 0;
    isLit ? Light(red, red) : Light(normal, normal);
    Back(isLit ? background_red : nullptr);
    if (step == 1) AudioManager::PlaySound(AudioManager::fail);
    co_await Seconds(kBlinkInterval);
  }
  // A word may have been taken back during the 0.75 seconds of blinking (5 steps of 0.15); then
  // the red of the last step must not stay.
  if (std::ranges::count(slots_, AnswerType::Empty) > 0) OnNormal();
}

Routine StValueCount::CompleteAnim() {
  for (int step = 0; step < kBlinkSteps; ++step) {
    const bool isLit = step % 2 == 0;
    isLit ? Light(green, green) : Light(normal, normal);
    Back(isLit ? background_green : nullptr);
    co_await Seconds(kBlinkInterval);
  }
}

// A hint is green whatever sprites are passed, even while the other lanterns blink red.
void StValueCount::Light(const Sprite& ifEmpty, const Sprite& ifFilled) {
  for (std::size_t i = 0; i < std::min(slots_.size(), lanterns.size()); ++i) {
    lanterns[i]->sprite = slots_[i] == AnswerType::Hint ? green : slots_[i] == AnswerType::Player ? ifFilled : ifEmpty;
  }
}

void StValueCount::Back(const Ref<Image>& background) {
  for (const auto& each : {background_green, background_red}) each->object().SetActive(each == background);
}

}  // namespace vx
