/*
 * Slides the bubble in from the places noted at creation and lets it fade while it rises. `Show`
 * and `Hide` both stop the running tweens first, so either may interrupt the other.
 */
#include "riddle/guide/Tips.h"

#include "engine/scene/Stage.h"

namespace vx {
namespace {

constexpr float kMoveTime = 0.2f;
constexpr float kRise = 200;
// Of the screen's height to its width.
constexpr float kTallAbove = 1.99f;
constexpr float kWideBelow = 1.51f;
constexpr float kWideScale = 0.8f;

}  // namespace

void Tips::OnCreated() {
  y = object().position.y;
  txtcolor = tipsText->color;
  headpos = head->object().position;
  framepos = frame->object().position;
}

void Tips::Show(const Ref<Image>& mask) {
  StopMoving();
  // `Hide` lifts the object by 200, so one that stands at 130 may have been left at 330.
  object().position.y = y;
  head->color = frame->color = kWhite;
  tipsText->color = txtcolor;
  head->object().position = headpos;
  frame->object().position = framepos;
  moving_ = {MoveXTo(head, 0, kMoveTime), MoveXTo(frame, 0, kMoveTime)};
  if (!mask) return;
  mask->color = kClearWhite;
  moving_.push_back(ColorTo(mask, kWhite, kMoveTime));
}

void Tips::Hide(const Ref<Image>& mask) {
  StopMoving();
  moving_ = {ColorTo(head, kClearWhite, kMoveTime), ColorTo(frame, kClearWhite, kMoveTime),
             ColorTo(tipsText, txtcolor.WithAlpha(0), kMoveTime)};
  if (mask) moving_.push_back(FadeTo(mask, 0, kMoveTime));
  // The mask is captured by value, as the caller's reference may be gone when the tween ends.
  moving_.push_back(MoveYTo(object(), y + kRise, kMoveTime).OnComplete([this, mask] {
    object().SetActive(false);
    if (!mask) return;
    mask->object().SetActive(false);
    moving_.push_back(ColorTo(mask, kWhite, kMoveTime));
  }));
}

// A ratio of 2.17 takes `pos1`, 1.78 takes `pos2`, and 1.33 takes `pos3` at 0.8 scale. `step` must
// be 0 to 6, or `at` throws.
void Tips::SetPosition(int step) {
  const Vec2 screen = Stage::Get().viewport.CanvasSize();
  const float ratio = screen.y / screen.x;
  const bool isWide = ratio < kWideBelow;
  object().position = (ratio > kTallAbove ? pos1 : isWide ? pos3 : pos2).at(step);
  object().SetScale(isWide ? kWideScale : 1);
  // `Show` returns to this height and `Hide` rises from it.
  y = object().position.y;
}

void Tips::StopMoving() {
  for (Tween& tween : std::exchange(moving_, {})) tween.Kill();
}

}  // namespace vx
