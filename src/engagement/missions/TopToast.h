// Announces one completed mission, and destroys itself when it has faded.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "platform/RunLocal.h"
#include "shell/toast/Toast.h"

namespace vx {

class TopToast : public Toast {
 public:
  /// Whether one is on screen or waiting for its turn.
  static bool pushing() { return shown_ > 0; }

  Ref<Label> text;
  Ref<Image> level;
  std::vector<Sprite> levelSprite;  ///< the icons of the tiers

  void Push(const std::string& mission_name, int tier, float life);
  /// Fits the text's box to a short text, and wraps a long one.
  void ContentAdjust();

 private:
  void OnShown() override { ++*shown_; }
  void OnHidden() override { --*shown_; }
  void Leave() override { object().Destroy(); }

  static inline RunLocal<int> shown_;
};

}  // namespace vx
