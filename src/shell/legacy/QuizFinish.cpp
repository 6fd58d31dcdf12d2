/*
 * Dims the screen and grows the panel when shown; Close reverses this.
 */
#include "shell/legacy/QuizFinish.h"

namespace vx {
namespace {

constexpr float kDimming = 0.6f;
constexpr float kScaleTime = 0.3f;

}  // namespace

void QuizFinish::OnShown() {
  zheim->color = kBlack.WithAlpha(kDimming);
  scaling_ = ScaleTo(panel, 1, kScaleTime).Ease(Ease::OutBack);
}

void QuizFinish::Close() {
  // An opening still under way would compete for the same scale.
  scaling_.Kill();
  scaling_ = ScaleTo(panel, 0, kScaleTime).OnComplete([this] {
    zheim->color = kClearBlack;
    object().SetActive(false);
  });
}

}  // namespace vx
