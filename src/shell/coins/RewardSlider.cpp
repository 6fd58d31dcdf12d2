#include "shell/coins/RewardSlider.h"

#include <fmt/core.h>

#include <algorithm>

namespace vx {
namespace {

/// The handle would stick out of the bar's round ends.
constexpr float kHandleFrom = 0.05f;
constexpr float kHandleTo = 0.95f;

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

}  // namespace vx
