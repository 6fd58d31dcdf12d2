// Asks the player for one to five stars. Five lead to the game's store page; after any rating it never comes back.
#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "shell/popups/Popup.h"

namespace vx {

class RatePanel : public Popup<RatePanel, PopupId::Rate> {
 public:
  static constexpr int kMostStars = 5;
  static constexpr const char* kRatedKey = "AlreadyRate";

  std::vector<Ref<Image>> stars;  ///< the filled ones, over the empty ones
  Ref<Object> body;               ///< what shakes

  void Open();
  void OnClickStar(int n);
  void OnRateBtnClick();
  void CloseRatePanel();
  /// Draws `n` filled stars.
  void RatePoint(int n);

 private:
  void OnShown() override { OnClickStar(0); }
  void OnClosedByBackKey() override { ResumeGame(); }
  static void ResumeGame();
  void Shake();

  int rate = 0;
  Tween bounce_;
};

}  // namespace vx
