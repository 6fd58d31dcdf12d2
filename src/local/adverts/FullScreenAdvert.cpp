/*
 * Runs the countdown of an advert on the platform's clock, and reports once when it is watched and
 * once when it closes.
 */
#include "local/adverts/FullScreenAdvert.h"

#include <cmath>

#include "platform/Platform.h"

namespace vx {

void FullScreenAdvert::OnCreated() { shownAt_ = Platform::Get().time.Elapsed(); }

void FullScreenAdvert::OnFrame(float) {
  if (countdown.running && !watched_) CountDown();
}

void FullScreenAdvert::CountDown() {
  const double left = kLength - (Platform::Get().time.Elapsed() - shownAt_);
  // Rounds up, so 2.3 seconds left show as 3.
  countdown.seconds->text = std::to_string(static_cast<int>(std::ceil(left)));
  countdown.bar->fill = static_cast<float>(1 - left / kLength);
  if (left > 0) return;
  watched_ = true;
  countdown.running->SetActive(false);
  countdown.finished->SetActive(true);
  onWatched.Raise();
}

void FullScreenAdvert::CloseAdvert() {
  // A second close finds the object doomed and stops, so onClosed is not raised twice.
  if (object().IsDoomed()) return;
  object().Destroy();
  onClosed.Raise(watched_);
}

}  // namespace vx
