/*
 * Slides a view in or aside, replacing any slide still running. Taps are blocked before it leaves
 * and allowed again once it arrives.
 */
#include "riddle/list/SlidingView.h"

namespace vx {
namespace {

constexpr float kSlideTime = 0.3f;

}  // namespace

void SlidingView::SlideIn(std::function<void()> arrived) {
  slide_.Kill();
  slide_ = MoveXTo(*this, 0, kSlideTime).OnComplete([this, arrived = std::move(arrived)] {
    SetFreezed(false);
    arrived();
  });
}

void SlidingView::SlideOut(Side side) {
  SetFreezed(true);
  slide_.Kill();
  slide_ = MoveXTo(*this, static_cast<float>(side) * kAside, kSlideTime);
}

}  // namespace vx
