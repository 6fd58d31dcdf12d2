#include "shell/coins/RewardSlider.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/Stage.h"

namespace vx {
namespace {

/// The handle would stick out of the bar's round ends.
constexpr float kHandleFrom = 0.05f;
constexpr float kHandleTo = 0.95f;

/// The share of its remaining way that the bar would go in a second.
constexpr float kGlideSpeed = 5;
constexpr float kArrived = 0.01f;
constexpr float kEmpty = 0.02f;

}  // namespace

void RewardSlider::SetText(int count, int per) { text->text = fmt::format("<color=#bc4b00>{}</color>/{}", count, per); }

void RewardSlider::InitProgress(float pg) {
  sub_Img->fill = pg;
  SetProgress(pg);
}

void RewardSlider::SetProgress(float pg) {
  const float kept = std::min(pg, sub_Img->fill);
  main_Img->fill = pg;
  sub_Img->fill = kept;
  handle->object().SetActive(kept > kHandleFrom && kept < kHandleTo);
  handle->object().position = {kept * sub_Img->object().size.x, 0};
}

Routine RewardSlider::Fill(float goal) { return Glide(goal, kArrived); }

Routine RewardSlider::Drain(float floor) { return Glide(floor, kEmpty); }

Routine RewardSlider::Glide(float goal, float nearEnough) {
  while (std::abs(main_Img->fill - goal) >= nearEnough) {
    SetProgress(Lerp(main_Img->fill, goal, std::min(kGlideSpeed * Stage::Get().frameTime(), 1.0f)));
    co_await NextFrame();
  }
  SetProgress(goal);
}

}  // namespace vx
