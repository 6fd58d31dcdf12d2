/*
 * Adds three endless motions to the intro. The sky strips drift on every frame, StarLine draws its
 * line and then changes the star's sprite once a second, and Shimmer fades the stars in and out.
 */
#include "shell/home/StartAnim_theme2.h"

namespace vx {
namespace {

constexpr float kLineTime = 0.35f;
constexpr float kTwinkleInterval = 1;
constexpr float kShimmerTime = 2;
constexpr float kShimmerStagger = 0.8f;

}  // namespace

void StartAnim_theme2::OnIntroBegins() {
  for (const Ref<Image>& star : starImg) star->color = kClearWhite;
  line->fill = 0;
  lineStar->color = kClearBlack;
}

void StartAnim_theme2::OnFrame(float dt) {
  for (const Ref<Object>& strip : {bgstar1, bgstar2}) {
    strip->position.x -= ds * dt;
    // The strips take turns: one that has moved a full width to the left starts again on the
    // right. At speed 20 its way of 2 * 2177 takes about 218 seconds.
    if (strip->position.x <= -kStripWidth) strip->position = {kStripWidth, 0};
  }
}

Routine StartAnim_theme2::StarLine() {
  co_await FillTo(line, 1, kLineTime);
  lineStar->color = kWhite;
  for (std::size_t i = 1;; ++i) {
    co_await Seconds(kTwinkleInterval);
    lineStar->sprite = lineStar_sprits[i % lineStar_sprits.size()];
  }
}

Routine StartAnim_theme2::Shimmer() {
  for (float alpha = 1;; alpha = 1 - alpha) {
    float delay = 0;
    for (const Ref<Image>& star : starImg) {
      // A star has the same delay in each round, so its fades follow without overlapping: the
      // third runs from 1.6 to 3.6 seconds and turns back at 3.6.
      FadeTo(star, alpha, kShimmerTime).Delay(delay);
      delay += kShimmerStagger;
    }
    co_await Seconds(kShimmerTime);
  }
}

}  // namespace vx
