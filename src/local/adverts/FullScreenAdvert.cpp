#include "local/adverts/FullScreenAdvert.h"

#include <cmath>

#include "engine/scene/Stage.h"
#include "platform/Platform.h"

namespace vx {

void FullScreenAdvert::OnCreated() {
  shownAt_ = Platform::Get().time.Elapsed();
  HoldGame();
}

void FullScreenAdvert::OnFrame(float) {
  HoldGame();
  if (countdown.running && !watched_) CountDown();
  if (Input::For(object()).WentDown(Key::Back)) CloseAdvert();
}

void FullScreenAdvert::OnHidden() { Stage::Get().suspended = false; }

// Renewed in every frame, since what lies below may capture the input, or be another advert that closes.
void FullScreenAdvert::HoldGame() {
  Stage::Get().suspended = true;
  Stage::Get().input.Capture(object());
}

void FullScreenAdvert::CountDown() {
  const double left = kLength - (Platform::Get().time.Elapsed() - shownAt_);
  countdown.seconds->text = std::to_string(static_cast<int>(std::ceil(left)));
  countdown.bar->fill = static_cast<float>(1 - left / kLength);
  if (left > 0) return;
  watched_ = true;
  countdown.running->SetActive(false);
  countdown.finished->SetActive(true);
  onWatched.Raise();
}

void FullScreenAdvert::CloseAdvert() {
  if (object().IsDoomed()) return;
  object().Destroy();
  onClosed.Raise(watched_);
}

}  // namespace vx
