/*
 * Carries an advert from loading to closing across two threads. Load schedules FinishLoading on
 * the services' thread, Show hands Present to the game thread, and the listener's callbacks go
 * back to the services' thread. The mutex guards the listener, and the loaded flag is atomic.
 */
#include "local/adverts/AdSlot.h"

#include <algorithm>

#include "engine/scene/Stage.h"
#include "local/adverts/FullScreenAdvert.h"
#include "local/adverts/Placeholders.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/TaskThread.h"

namespace vx {

void AfterSetting(const std::string& setting, std::function<void()> task) {
  const double seconds = Platform::Get().settings().GetNumber("local.adverts." + setting);
  if (seconds >= 0) Platform::Get().serviceThread().PostAfter(seconds, std::move(task));
}

JavaObject AdSlot::Listener() const {
  const std::lock_guard lock(mutex_);
  return listener_;
}

// The listener is picked when the event happens, so a Load before the delivery does not redirect
// the callback.
template <class... Args>
void AdSlot::Notify(const char* callback, Args... args) const {
  // Held back until the next frame begins, which keeps simulated runs repeatable.
  Platform::Get().serviceThread().PostAfter(0,
                                            [=, listener = Listener()] { listener.Call(callback, nullptr, args...); });
}

void AdSlot::Load(JavaObject listener) {
  const std::lock_guard lock(mutex_);
  listener_ = std::move(listener);
  // The task holds the slot itself, which keeps it alive until the loading ends.
  AfterSetting("load_after", [self = shared_from_this()] { self->FinishLoading(); });
}

void AdSlot::FinishLoading() {
  const std::vector<std::string> served = Platform::Get().settings().GetStrings("local.adverts.formats");
  const bool found = std::ranges::find(served, NameOf(format_)) != served.end();
  loaded_ = found;
  // Runs before the listener hears of the success.
  if (found && onLoaded_) onLoaded_();
  Listener().Call(found ? "onSuccess" : "onFailure", nullptr);
}

bool AdSlot::Show() {
  // Takes the advert in one step, so of two threads that call at once only one shows it and the
  // other gets false.
  if (!loaded_.exchange(false)) return false;
  Platform::Get().PostToGame([self = shared_from_this()] { self->Present(); });
  return true;
}

void AdSlot::Present() {
  auto& advert = Stage::Get().root().Spawn<FullScreenAdvert>(FullScreenPlaceholder(format_));
  const auto self = shared_from_this();
  const bool paysLate = Platform::Get().settings().GetBool("local.adverts.pays_after_closing");
  advert.onClicked.Join(advert, [self] { self->Notify("onClick"); });
  if (!paysLate) advert.onWatched.Join(advert, [self] { self->Notify("onFinishWithReward"); });
  advert.onClosed.Join(advert, [self, paysLate](bool watched) {
    // With late pay the reward follows the dismissal, and only if the advert was watched;
    // otherwise it came when the countdown ended.
    self->Notify("onDismiss");
    if (paysLate && watched) self->Notify("onFinishWithReward");
    // The app-open advert comes once for each fetch.
    if (self->format_ != AdFormat::AppOpen) self->Load(self->Listener());
  });
  Notify("onShow", "placeholder", NameOf(format_));
}

}  // namespace vx
