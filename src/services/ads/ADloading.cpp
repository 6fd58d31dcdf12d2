/*
 * Keeps a queue of retries while the overlay is active. `Begin` adds one and restarts the clock,
 * `OnFrame` turns the spinner and looks for an advert, and hiding the overlay, for whatever
 * reason, empties the queue.
 */
#include "services/ads/ADloading.h"

#include <cmath>

#include "engine/scene/Stage.h"
#include "platform/Guarded.h"
#include "platform/Log.h"
#include "services/ads/AdManager.h"
#include "shell/widgets/HintObject.h"

namespace vx {
namespace {

constexpr float kFirstStep = 0.05f;
constexpr float kStepTime = 0.15f;
constexpr float kStepDegrees = 45;
constexpr float kNoticeTime = 1;

}  // namespace

void ADloading::OnCreated() {
  single = this;
  object().SetActive(false);
}

void ADloading::Begin(OnADLoadSuccess retry, float seconds) {
  object().SetActive(true);
  // The back key must not close the panel whose button is waiting.
  Stage::Get().input.Capture(object());
  // One clock serves the whole queue: a wait of 3 begun at 10 and joined at 12 by another of 3
  // ends at 15 for both.
  start_time = Stage::Get().gameTime();
  waiting_time = seconds;
  onADLoadSuccess.push_back(std::move(retry));
}

void ADloading::Test() { Log::Info("AD waiting callback"); }

void ADloading::OnFrame(float seconds) {
  if (Stage::Get().gameTime() - start_time >= waiting_time) {
    hintObject->Show(kNoticeTime);
    return object().SetActive(false);
  }
  dt += seconds;
  if (dt <= kFirstStep) return;
  // Subtracting keeps the remainder: a step at 0.06 leaves -0.09, so the next one is due 0.15
  // after the last was.
  dt -= kStepTime;
  rz = std::fmod(rz + kStepDegrees, 360.0f);
  _rtrans->rotation = rz;
  RetryIfLoaded();
}

void ADloading::RetryIfLoaded() {
  if (!AdManager::_instance->rewardedAdIsLoaded()) return;
  // A copy, since a retry may ask to wait again.
  for (const OnADLoadSuccess& retry : std::vector(onADLoadSuccess)) {
    // A retry whose button is gone is skipped.
    if (retry.owner) Guarded(retry.run);
  }
  object().SetActive(false);
}

void ADloading::OnHidden() {
  for (const OnADLoadSuccess& retry : std::exchange(onADLoadSuccess, {})) Log::Info("Remove {}", retry.name);
}

}  // namespace vx
