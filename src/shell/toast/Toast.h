// A notice that slides down from the top edge, and fades when its time is up or the player swipes it away.
#pragma once

#include <functional>

#include "engine/ui/Image.h"

namespace vx {

class Toast : public Component {
 public:
  /// Hangs below the toast's own position, and holds everything that it shows.
  Ref<Image> bg;

  void FadeOut(std::function<void()> callback, float dt);
  /// Fades out if the player swipes upward in this frame.
  void Hide();

 protected:
  /// Toasts of different kinds share the top of the screen, so one that finds the place taken waits for its turn.
  Tween SlideIn(bool isPlaceTaken);
  /// From now it stays for `seconds`.
  void StartLife(float seconds);
  /// What becomes of it once it has faded.
  virtual void Leave() = 0;

 private:
  void OnFrame(float dt) override;

  float life = 3;
  double startTime = 0;  // 0 until it has been pushed
  Tween slide_;
  Tween fade_;
};

}  // namespace vx
